// P5: start-up of Vowlix.exe to an idle message loop, against the bare
// window beside it. Each run starts the program, waits until its GUI thread
// first waits for input with nothing left to do (WaitForInputIdle), notes
// the time, and closes the window. The two programs take turns; the
// medians and their ratio are printed.
// Usage: startup_bench.exe PROGRAM REFERENCE [RUNS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Found {
    HWND window = nullptr;
};

BOOL CALLBACK FindVisible(HWND window, LPARAM param)
{
    if (!IsWindowVisible(window)) return TRUE;
    reinterpret_cast<Found*>(param)->window = window;
    return FALSE;
}

// Milliseconds from CreateProcess to the idle message loop, or a negative
// number when the program did not get there.
double TimeToIdle(const std::wstring& program)
{
    LARGE_INTEGER frequency;
    LARGE_INTEGER start;
    LARGE_INTEGER idle;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::wstring command = L"\"" + program + L"\"";
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    const DWORD waited = WaitForInputIdle(process.hProcess, 20000);
    QueryPerformanceCounter(&idle);
    Found found;
    EnumThreadWindows(process.dwThreadId, FindVisible, reinterpret_cast<LPARAM>(&found));
    if (found.window) PostMessageW(found.window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (waited != 0 || !found.window) return -1;
    return 1000.0 * static_cast<double>(idle.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench PROGRAM REFERENCE [RUNS]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, _wtoi(argv[3])) : 20;
    // One of each first, unmeasured: the system's caches fill.
    TimeToIdle(argv[1]);
    TimeToIdle(argv[2]);
    std::vector<double> program;
    std::vector<double> reference;
    for (int run = 0; run < runs; ++run) {
        const double a = TimeToIdle(argv[1]);
        const double b = TimeToIdle(argv[2]);
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "startup_bench: a program did not reach its message loop\n");
            return 1;
        }
        program.push_back(a);
        reference.push_back(b);
    }
    const double a = Median(program);
    const double b = Median(reference);
    std::printf(
        "median start-up to idle loop over %d runs: Vowlix.exe %.1f ms, bare window %.1f ms, "
        "ratio %.2f (target <= 1.3)\n",
        runs, a, b, a / b);
    return 0;
}

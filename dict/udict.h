// The dictionary unit: its two dictionary objects and its start-up and end
// steps, which the program's unit table calls.
#pragma once

#include "dict/tdic.h"

namespace vowlix {

// Made by UDictStart and kept until the process ends: never freed.
extern TDic* Dic1;
extern TDic* Dic2;

// Creates Dic1 and then Dic2, each with the option 0, so Dic.ini is read
// twice. Runs after the application object exists and before the main
// window is created.
void UDictStart();
// Does nothing: the two objects live until the process ends.
void UDictEnd();

}  // namespace vowlix

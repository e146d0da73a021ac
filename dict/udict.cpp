// The dictionary unit's objects and steps.
#include "dict/udict.h"

namespace vowlix {

TDic* Dic1 = nullptr;
TDic* Dic2 = nullptr;

void UDictStart()
{
    Dic1 = new TDic(0);
    Dic2 = new TDic(0);
}

void UDictEnd() {}

}  // namespace vowlix

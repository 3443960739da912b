#include "os/Resource.h"
#include "os/CodePage.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <mutex>
#include <string>

namespace
{
std::mutex gMutex;
std::map<HINSTANCE, std::map<UINT, std::wstring>> gTables;
HINSTANCE gResourceHandle = nullptr;

bool FindString(HINSTANCE module, UINT id, std::wstring& text)
{
    std::lock_guard lock(gMutex);
    auto table = gTables.find(module);
    if (table == gTables.end()) return false;
    auto it = table->second.find(id);
    if (it == table->second.end()) return false;
    text = it->second;
    return true;
}
} // namespace

int LoadStringW(HINSTANCE module, UINT id, wchar_t* buffer, int size)
{
    std::wstring text;
    if (!buffer || size <= 0) return 0;
    buffer[0] = 0;
    if (!FindString(module, id, text)) return 0;
    size_t n = std::min(text.size(), (size_t)size - 1);
    wmemcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return (int)n;
}

int LoadStringA(HINSTANCE module, UINT id, char* buffer, int size)
{
    std::wstring text;
    if (!buffer || size <= 0) return 0;
    buffer[0] = 0;
    if (!FindString(module, id, text)) return 0;
    std::string ansi = os::WideToAnsi(text);
    size_t n = std::min(ansi.size(), (size_t)size - 1);
    ansi.copy(buffer, n);
    buffer[n] = 0;
    return (int)n;
}

HINSTANCE AfxGetResourceHandle()
{
    std::lock_guard lock(gMutex);
    return gResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE module)
{
    std::lock_guard lock(gMutex);
    gResourceHandle = module;
}

namespace os
{
void RegisterStringResources(HINSTANCE module, const SStringResource* table, int count)
{
    std::lock_guard lock(gMutex);
    auto& strings = gTables[module];
    for (int i = 0; i < count; ++i)
        strings[table[i].id] = table[i].text ? table[i].text : L"";
}

void UnregisterStringResources(HINSTANCE module)
{
    std::lock_guard lock(gMutex);
    gTables.erase(module);
}
} // namespace os

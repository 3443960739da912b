/*
 * Keeps dialog templates by module and id, and finds them for callers that may not know the
 * module. A lookup tries the module on top of a stack first, then the modules in the order they
 * were registered. Pushes and pops of that stack must pair up for the preference to return to the
 * earlier module. Neither the tables nor the stack is locked, so calls must not overlap.
 */
#include "ui/DialogTemplate.h"

#include <algorithm>
#include <map>
#include <vector>

namespace
{
// A module has at most one table, since registration reuses the one it finds; FindIn can therefore
// stop at the first match.
struct ModuleTable
{
    HINSTANCE module;
    std::map<int, ui::DialogTemplate> templates;
};
// Kept to the end of the process: the templates are not freed one by one at exit.
std::vector<ModuleTable>& Modules()
{
    static auto* modules = new std::vector<ModuleTable>;
    return *modules;
}
std::vector<HINSTANCE> gStack;

const ui::DialogTemplate* FindIn(HINSTANCE module, int id)
{
    for (const ModuleTable& table : Modules())
        if (table.module == module)
        {
            auto it = table.templates.find(id);
            return it == table.templates.end() ? nullptr : &it->second;
        }
    return nullptr;
}
} // namespace

void ui::RegisterDialogTemplates(HINSTANCE module, const DialogTemplate* templates, int count)
{
    std::vector<ModuleTable>& modules = Modules();
    auto it = std::find_if(modules.begin(), modules.end(), [&](auto& t) { return t.module == module; });
    if (it == modules.end()) it = modules.insert(modules.end(), ModuleTable{module, {}});
    // A repeated id overwrites the earlier template. With null templates the module is still
    // listed, with no ids added.
    for (int i = 0; templates && i < count; ++i)
        it->templates[templates[i].id] = templates[i];
}

void ui::UnregisterDialogTemplates(HINSTANCE module)
{
    // Pointers handed out for this module's templates dangle from here on. The stack is left
    // alone; a removed module on top simply matches nothing, and the lookup falls through to the
    // others.
    std::erase_if(Modules(), [&](auto& t) { return t.module == module; });
}

const ui::DialogTemplate* ui::FindDialogTemplate(int id, HINSTANCE* module)
{
    if (!gStack.empty())
        if (const DialogTemplate* t = FindIn(gStack.back(), id))
        {
            if (module) *module = gStack.back();
            return t;
        }
    for (const ModuleTable& table : Modules())
    {
        auto it = table.templates.find(id);
        if (it == table.templates.end()) continue;
        // Written only on success; when nothing is found, the caller's variable keeps its value.
        if (module) *module = table.module;
        return &it->second;
    }
    return nullptr;
}

const ui::DialogTemplate* ui::FindDialogTemplateIn(HINSTANCE module, int id)
{
    return FindIn(module, id);
}

std::vector<HINSTANCE> ui::DialogTemplateModules()
{
    std::vector<HINSTANCE> modules;
    for (const ModuleTable& table : Modules())
        modules.push_back(table.module);
    return modules;
}

std::vector<int> ui::DialogTemplateIds(HINSTANCE module)
{
    std::vector<int> ids;
    for (const ModuleTable& table : Modules())
        if (table.module == module)
            for (const auto& [id, t] : table.templates)
                ids.push_back(id);
    return ids;
}

HINSTANCE ui::ResourceModuleTop()
{
    return gStack.empty() ? nullptr : gStack.back();
}

void ui::PushResourceModule(HINSTANCE module)
{
    gStack.push_back(module);
}

void ui::PopResourceModule()
{
    if (!gStack.empty()) gStack.pop_back();
}

int ui::ResourceModuleDepth()
{
    return (int)gStack.size();
}

int ui::ScreenDpi()
{
    return 96;
}

int ui::DluToPixelX(int x, int dpi)
{
    // At 96 dpi, 4 units make 6 pixels: 50 units give 75. MulDiv rounds to nearest, so at 144 dpi
    // the same 50 give 113, from 112.5.
    return MulDiv(x, 6 * dpi, 4 * 96);
}

int ui::DluToPixelY(int y, int dpi)
{
    // At 96 dpi, 8 units make 13 pixels: 14 units give 22.75, rounded to 23.
    return MulDiv(y, 13 * dpi, 8 * 96);
}

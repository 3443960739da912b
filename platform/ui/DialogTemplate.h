// Dialog templates: a module's dialog layouts as data, in dialog units, registered under the
// module's instance handle and looked up by id.
#pragma once

#include "classlib/CRect.h"
#include "classlib/Types.h"

#include <string>
#include <vector>

namespace ui
{
struct DialogItem
{
    std::wstring className;
    std::wstring text;
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    // Dialog units: x, y, width, height.
    RECT rect{};
};

struct DialogTemplate
{
    int id = 0;
    std::wstring caption;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::wstring fontName = L"MS Shell Dlg";
    int fontSize = 8;
    // Dialog units: x, y, width, height.
    RECT rect{};
    std::vector<DialogItem> items;
};

// Adds the templates to the module's table (a template of the same id is replaced); a module
// registers first-come, which is the lookup order after the resource stack.
void RegisterDialogTemplates(HINSTANCE module, const DialogTemplate* templates, int count);
void UnregisterDialogTemplates(HINSTANCE module);
// The template of the id: from the module on top of the resource stack, then from every module
// in registration order; null when none has it. module receives the module it came from.
const DialogTemplate* FindDialogTemplate(int id, HINSTANCE* module = nullptr);

// The template of the id in that module only; null when it has none.
const DialogTemplate* FindDialogTemplateIn(HINSTANCE module, int id);
// The modules that registered templates, in registration order.
std::vector<HINSTANCE> DialogTemplateModules();
// The ids of the module's templates, ascending.
std::vector<int> DialogTemplateIds(HINSTANCE module);

// The resource stack of the host (pushResourceHandle and popResourceHandle).
void PushResourceModule(HINSTANCE module);
void PopResourceModule();
int ResourceModuleDepth();
// The module on top of the stack; null when it is empty.
HINSTANCE ResourceModuleTop();

// Dialog units to pixels: x * 6 / 4 and y * 13 / 8 for the dialog font, times dpi / 96, each
// rounded as MulDiv.
int DluToPixelX(int x, int dpi = 96);
int DluToPixelY(int y, int dpi = 96);
// The screen's dots per inch (96).
int ScreenDpi();
} // namespace ui

// a * b / c rounded to the nearest, halves away from zero; -1 when c is 0 (defined with the
// device contexts).
int MulDiv(int a, int b, int c);

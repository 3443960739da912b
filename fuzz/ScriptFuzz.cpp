// The host program's script: lines read into the input queue, split into words, and the answers
// to message boxes, popup menus, file dialogs, colour dialogs and colour-index dialogs taken
// from the front of the queue; the answers to command-line prompts; each line also as the answer
// of a dialog with an edit control that ticks a timer.
#include "fuzz/Fuzz.h"
#include "host/ColorIndex.h"
#include "host/EdInput.h"
#include "host/ScriptInput.h"
#include "ui/CFileDialog.h"
#include "ui/DialogTemplate.h"
#include "ui/Timers.h"
#include "ui/Menu.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
HINSTANCE const kModule = (HINSTANCE)0x7702;

class Ticking : public CDialog
{
public:
    Ticking() : CDialog(100) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetTimer(9009, 100, nullptr);
        return TRUE;
    }
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!fuzz::SeedFolder().empty())
    {
        fuzz::WriteSeed("script.scr",
                        "; a script\nZVXNEWVER\nUIDEMO\ndialog 100\nset 1001 \"12.5\"\n"
                        "click 1002\nitem 1003 \"Beton\"\nkey shift+tab\nspin 1004 +1\nok\nmsgbox yes\n"
                        "menu 0\nmenu none\nfile \"a b.txt\" 2\nfile cancel\nrgb 1,2,3\n"
                        "rgb cancel\ncolor 7\ncolor cancel\nSAVEAS \"a b.dxf\"\nmouse 1001 3,4 right ctrl\n"
                        "drag 1001 1,2 -5,9 middle\nwheel 1001 -120 ctrl\nwait 250\nQZTTEXT\nint 45\n"
                        "real -2.5e3\ntext \"dva dela\"\nkw kraj\nkw N\nenter\nesc\n");
        std::exit(0);
    }
    ui::DialogTemplate t;
    t.id = 100;
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    t.rect = {0, 0, 100, 60};
    t.items = {ui::DialogItem{L"Edit", L"", 1001, WS_VISIBLE | WS_TABSTOP, 0, {5, 5, 60, 12}}};
    ui::RegisterDialogTemplates(kModule, &t, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    host::InputQueue& input = host::Input();
    input.Clear();
    input.Push(L"BEFORE");
    // A file that cannot be read queues nothing.
    fuzz::Check(!input.LoadFile(fuzz::Wide(fuzz::Folder() / "missing.scr")), "a missing script reads");
    fuzz::Check(input.Front() && input.Front()->text == L"BEFORE" && input.Front()->number == 0,
                "a missing script changed the queue");
    input.Clear();

    const std::filesystem::path file = fuzz::Folder() / "script.scr";
    fuzz::WriteFile(file, std::string(reinterpret_cast<const char*>(data), size));
    fuzz::Check(input.LoadFile(fuzz::Wide(file)), "a script file does not read");
    std::vector<host::InputLine> lines;
    int last = 0;
    for (const host::InputLine* line = input.Front(); line; line = input.Front())
    {
        fuzz::Check(!line->text.empty() && line->text[0] != L';', "an empty line or a comment was queued");
        fuzz::Check(line->number > last, "line numbers do not grow");
        last = line->number;
        lines.push_back(*line);
        input.Pop();
    }

    // A popup menu of a string item, a separator and a grayed item; a file dialog with two filters.
    ui::ShownMenu menu{{{MFT_STRING, 0, 11, false, L"a", nullptr},
                        {MFT_SEPARATOR, 0, 0, false, L"", nullptr},
                        {MFT_STRING, MFS_GRAYED, 13, false, L"c", nullptr}},
                       POINT{0, 0},
                       0,
                       nullptr};
    host::ScriptDriver driver;
    ui::SetDriver(&driver);
    for (const host::InputLine& line : lines)
    {
        std::vector<std::wstring> words;
        std::vector<bool> quoted;
        if (host::SplitWords(line.text, words, &quoted))
        {
            fuzz::Check(words.size() == quoted.size(), "words and quote marks differ in number");
            for (size_t i = 0; i < words.size(); ++i)
                fuzz::Check(quoted[i] || (!words[i].empty() && words[i].find(L' ') == std::wstring::npos),
                            "an unquoted word is empty or holds a space");
        }
        // Each kind of answer takes the line when it is its own, or leaves it where it is.
        auto left = [&] { return input.Front() && input.Front()->number == line.number; };
        auto fresh = [&]
        {
            input.Clear();
            input.Push(line.text, line.number);
        };
        fresh();
        driver.OnMessageBox(L"Text", L"Caption", 0x4 /* yes, no */);
        fresh();
        int index = driver.OnPopupMenu(menu);
        fuzz::Check(index == -1 || menu.CanChoose(index), "a menu item that cannot be chosen was picked");
        fuzz::Check(index == -1 || !left(), "a picked menu item left its line");
        fresh();
        COLORREF colour = 0x01000000;
        if (driver.OnColorDialog(colour))
            fuzz::Check(colour <= 0xFFFFFF && !left(), "a colour beyond 24 bits, or its line left");
        for (bool meta : {false, true})
        {
            fresh();
            int colourIndex = -5;
            if (driver.OnColorIndexDialog(colourIndex, meta))
                fuzz::Check(host::IsColorIndexChoosable(colourIndex, meta), "a colour index not offered");
            else
                fuzz::Check(colourIndex == -5, "a cancelled colour index changed");
        }
        // A prompt always takes its line: answered, or invalid and then cancelled by the end.
        for (int request = 0; request < 5; ++request)
        {
            fresh();
            acedInitGet(request == 4 ? RSG_OTHER : 0, L"LUK,L NAZAD,N KRAJ,K dalje ");
            int whole = 0;
            double real = 0;
            wchar_t text[8] = L"-------";
            int rc = RTERROR;
            switch (request)
            {
            case 0:
                rc = acedGetInt(L"", &whole);
                break;
            case 1:
                rc = acedGetReal(L"", &real);
                break;
            case 2:
                rc = acedGetString(1, L"", text, 8);
                break;
            case 3:
                rc = acedGetKword(L"", text, 8);
                break;
            default:
                rc = acedGetInt(L"", &whole);
                if (rc == RTKWORD) acedGetInput(text, 8);
            }
            fuzz::Check(rc == RTNORM || rc == RTNONE || rc == RTCAN || rc == RTKWORD,
                        "a prompt result unknown");
            fuzz::Check(input.Empty(), "a prompt left its line");
            fuzz::Check(std::char_traits<wchar_t>::length(text) < 8, "a prompt answer beyond its buffer");
            fuzz::Check(rc != RTNORM || request != 1 || std::isfinite(real), "a real answer not finite");
        }
        fresh();
        CFileDialog dialog(TRUE, L"txt", L"initial.txt", OFN_HIDEREADONLY, L"A|*.a|B|*.b||");
        INT_PTR result = dialog.DoModal();
        fuzz::Check(result == IDOK || result == IDCANCEL, "a file dialog ended otherwise");
        fuzz::Check(result == IDOK || dialog.GetPathName() == CString(L"initial.txt"),
                    "a cancelled file dialog changed its path");
        fuzz::Check(dialog.GetPathName().GetLength() < MAX_PATH, "a path beyond the buffer");
        // As the answer of a dialog: it ends, and a line it cannot use stops the script.
        input.Clear();
        input.Push(L"dialog 100", 0);
        input.Push(line.text, line.number);
        Ticking ticking;
        ticking.DoModal();
        fuzz::Check(!ticking.m_hWnd, "a dialog stayed open");
    }
    ui::SetDriver(nullptr);
    input.Clear();
    return 0;
}

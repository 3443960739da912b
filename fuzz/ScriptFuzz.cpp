// The host program's script: lines read into the input queue, split into words, and the answers
// to message boxes, popup menus, file dialogs, colour dialogs, colour-index dialogs and print dialogs taken
// from the front of the queue; the answers to command-line prompts; each line also as the answer
// of a dialog with an edit control that ticks a timer and a grid; entity picks, selections and a jig's
// drag and its angle and distance requests; a distance request and a single pick; each line as
// the answer of an open modeless window, and as a window line.
#include "fuzz/Fuzz.h"
#include "host/AcDbLine.h"
#include "host/AcEdJig.h"
#include "host/ColorIndex.h"
#include "host/CoordSystems.h"
#include "host/DbDatabase.h"
#include "host/EdInput.h"
#include "host/HostAppServices.h"
#include "host/ResBuf.h"
#include "host/ScriptInput.h"
#include "ui/CFileDialog.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/grid/GridCtrl.h"
#include "ui/Timers.h"
#include "ui/Menu.h"
#include "ui/Print.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
HINSTANCE const kModule = (HINSTANCE)0x7702;

// A rubber line from (1, 1) with two keywords.
class Rubber : public AcEdJig
{
public:
    DragStatus sampler() override
    {
        setUserInputControls(static_cast<UserInputControls>(kNullResponseAccepted | kAccept3dCoordinates));
        setKeywordList(L"LUK,L KRAJ,K ");
        AcGePoint3d p;
        const DragStatus status = acquirePoint(p, line.startPoint());
        fuzz::Check(status != kNormal || (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)),
                    "a sampled point not finite");
        if (status != kNormal) return status;
        if (p.isEqualTo(line.endPoint())) return kNoChange;
        line.setEndPoint(p);
        return kNormal;
    }
    AcDbEntity* entity() const override { return const_cast<AcDbLine*>(&line); }
    AcDbLine line{AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0)};
};

// The working drawing of the picks: two lines of model space.
AcDbDatabase* Drawing(AcDbObjectId ids[2])
{
    static AcDbDatabase db;
    static AcDbObjectId made[2];
    if (made[0].isNull())
    {
        AcDbBlockTable* blocks = nullptr;
        db.getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blocks->close();
        for (AcDbObjectId& id : made)
        {
            AcDbLine* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
            model->appendAcDbEntity(id, line);
            line->close();
        }
        model->close();
    }
    ids[0] = made[0], ids[1] = made[1];
    return &db;
}

class Ticking : public CDialog
{
public:
    Ticking() : CDialog(100) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetTimer(9009, 100, nullptr);
        grid.SubclassDlgItem(1002, this);
        grid.SetRowCount(3);
        grid.SetColumnCount(3);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        grid.SetEnterIsTab(TRUE);
        return TRUE;
    }
    CGridCtrl grid;
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!fuzz::SeedFolder().empty())
    {
        fuzz::WriteSeed(
            "script.scr",
            "; a script\nZVXNEWVER\nUIDEMO\ndialog 100\nset 1001 \"12.5\"\n"
            "click 1002\nitem 1003 \"Beton\"\nkey shift+tab\nspin 1004 +1\nok\nmsgbox yes\n"
            "menu 0\nmenu none\nfile \"a b.txt\" 2\nfile cancel\nrgb 1,2,3\n"
            "rgb cancel\ncolor 7\ncolor cancel\nprinter \"r.pdf\"\nprinter \"r.pdf\" 6,0,1.5,2\n"
            "printer none\nprinter cancel\nprinter \"r.pdf\" 1,2\nSAVEAS \"a b.dxf\"\nmouse 1001 3,4 right "
            "ctrl\n"
            "drag 1001 1,2 -5,9 middle\nwheel 1001 -120 ctrl\nwait 250\nQZTTEXT\nint 45\n"
            "real -2.5e3\ntext \"dva dela\"\nkw kraj\nkw N\nenter\nesc\npt 1.5,-2\npt 1,2,3\n"
            "drag 4,5\nangle 30\ndist 2.5\npick 1 @1,2\npick last\npick last:LINE\npick none\n"
            "select 1 2\nselect all:LINE\nUCS 0,0 1,0 0,1\ncell 1002 1 2 \"1,5\"\ncell 1002 0 1 \"x\"\n"
            "window 100\nclose\ndone\nwindow \"x\"\n"
            "pt 8e307,0\nreal 1e999\ndist inf\nangle nan\npick none @1e309,0\nUCS 0,0 1e308,0 0,1e308\n");
        fuzz::WriteSeed("gripmove.scr", "GRIPMOVE last:LINE 0 1,2\nGRIPMOVE 1 99999999999 1e999,0\n"
                                        "GRIPMOVE last: 0 0,0\nGRIPMOVE none 2 3,4\nGRIPMOVE 2 0 5,0\n");
        std::exit(0);
    }
    ui::DialogTemplate t;
    t.id = 100;
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    t.rect = {0, 0, 100, 60};
    t.items = {ui::DialogItem{L"Edit", L"", 1001, WS_VISIBLE | WS_TABSTOP, 0, {5, 5, 60, 12}},
               ui::DialogItem{L"MFCGridCtrl", L"", 1002, WS_VISIBLE | WS_TABSTOP, 0, {5, 20, 90, 35}}};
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

    const std::filesystem::path file = fuzz::InputFile("script.scr", data, size);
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
        // Each word as the entity a grip move names: one of the drawing's two lines, or none.
        {
            AcDbObjectId ids[2];
            AcDbDatabase* db = Drawing(ids);
            AcDbDatabase* was = acdbHostApplicationServices()->workingDatabase();
            acdbHostApplicationServices()->setWorkingDatabase(db);
            for (const std::wstring& word : words)
            {
                AcDbObjectId id;
                if (host::FindModelSpaceEntity(word, id))
                    fuzz::Check(id.isNull() || id == ids[0] || id == ids[1],
                                "a grip move names no entity it has");
            }
            acdbHostApplicationServices()->setWorkingDatabase(was);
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
        fresh();
        ui::SPrinterProfile printer;
        if (driver.OnPrintDialog(printer))
            fuzz::Check(!left() && (!printer.connected || !printer.path.empty()) && printer.top >= 0 &&
                            printer.bottom >= 0 && printer.left >= 0 && printer.right >= 0,
                        "a printer without a file or with a negative strip, or its line left");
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
        // A distance takes its line; with RSG_NONEG never a negative one.
        for (int flags : {0, RSG_NONEG})
        {
            fresh();
            acedInitGet(flags, nullptr);
            const ads_point base = {1, 1, 0};
            double distance = 0;
            const int rc = acedGetDist(flags ? base : nullptr, L"", &distance);
            fuzz::Check(rc == RTNORM || rc == RTNONE || rc == RTCAN, "a distance result unknown");
            fuzz::Check(input.Empty(), "a distance left its line");
            fuzz::Check(rc != RTNORM || std::isfinite(distance), "a distance not finite");
            fuzz::Check(rc != RTNORM || !flags || distance >= 0, "a negative distance taken");
        }
        // A pick and a selection take their line: answered, or invalid and then cancelled.
        AcDbObjectId lines[2];
        acdbHostApplicationServices()->setWorkingDatabase(Drawing(lines));
        for (int flags : {0, RSG_OTHER})
        {
            fresh();
            acedInitGet(flags, L"LUK,L KRAJ,K ");
            ads_name name = {0, 0};
            ads_point at = {0, 0, 0};
            const int rc = acedEntSel(L"", name, at);
            fuzz::Check(rc == RTNORM || rc == RTERROR || rc == RTCAN || rc == RTKWORD,
                        "a pick result unknown");
            fuzz::Check(input.Empty(), "a pick left its line");
            AcDbObjectId id;
            fuzz::Check(rc != RTNORM ||
                            (acdbGetObjectId(id, name) == Acad::eOk && (id == lines[0] || id == lines[1])),
                        "a pick gave no entity of the drawing");
            fuzz::Check(std::isfinite(at[0]) && std::isfinite(at[1]) && std::isfinite(at[2]),
                        "a pick point not finite");
        }
        // A selection with and without a type filter.
        resbuf* filter = acutBuildList(-4, L"<or", RTDXF0, L"LINE", -4, L"or>", 0);
        for (const resbuf* f : {static_cast<const resbuf*>(nullptr), static_cast<const resbuf*>(filter)})
        {
            fresh();
            const wchar_t* prompts[2] = {L"", L""};
            ads_name set = {0, 0};
            const int selected = acedSSGet(L"_:$", prompts, nullptr, f, set);
            fuzz::Check(selected == RTNORM || selected == RTERROR || selected == RTCAN,
                        "a selection result unknown");
            fuzz::Check(input.Empty(), "a selection left its line");
            if (selected == RTNORM)
            {
                int32_t length = 0;
                fuzz::Check(acedSSLength(set, &length) == RTNORM && length >= 1 && length <= 2,
                            "a selection's length");
                acedSSFree(set);
            }
        }
        acutRelRb(filter);
        // A single pick takes its line, with the marker of what it hit.
        {
            fresh();
            const wchar_t* prompts[2] = {L"", L""};
            ads_name set = {0, 0};
            const int picked = acedSSGet(L"_:S:$", prompts, nullptr, nullptr, set);
            fuzz::Check(picked == RTNORM || picked == RTERROR || picked == RTCAN,
                        "a single pick result unknown");
            fuzz::Check(input.Empty(), "a single pick left its line");
            if (picked == RTNORM)
            {
                int32_t length = 0;
                resbuf* list = nullptr;
                fuzz::Check(acedSSLength(set, &length) == RTNORM && length == 1, "a single pick's length");
                fuzz::Check(acedSSNameX(&list, set, 0) == RTNORM && list && list->rbnext,
                            "a pick without marker");
                acutRelRb(list);
                acedSSFree(set);
            }
        }
        fuzz::Check(host::OpenSelectionSets() == 0, "a selection set left open");
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);

        // A drag ends with its line, or takes the next ones as samples until it ends.
        fresh();
        Rubber rubber;
        const AcEdJig::DragStatus status = rubber.drag();
        fuzz::Check(status == AcEdJig::kNormal || status == AcEdJig::kNull || status == AcEdJig::kCancel ||
                        status == AcEdJig::kOther || status == AcEdJig::kKW1 || status == AcEdJig::kKW1 + 1,
                    "a drag status unknown");
        fuzz::Check(input.Empty(), "a drag left its line");
        host::TakeJigDrawings();
        host::TakeJigCursors();
        fresh();
        double angle = 0, distance = 0;
        rubber.acquireAngle(angle, AcGePoint3d(1, 1, 0));
        fresh();
        rubber.acquireDist(distance, AcGePoint3d(1, 1, 0));
        fuzz::Check(std::isfinite(angle) && std::isfinite(distance), "an angle or distance not finite");
        // In a UCS far out, from a base as far the other way: a point, distance or angle that
        // overflows is refused.
        const AcGePoint3d o(0, 0, 0), far(1e308, 0, 0);
        const AcGeVector3d x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
        host::SetUcsMatrix(AcGeMatrix3d::alignCoordSys(o, x, y, z, far, x, y, z));
        fresh();
        AcGePoint3d point;
        if (rubber.acquirePoint(point) == AcEdJig::kNormal)
            fuzz::Check(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z),
                        "a point far out not finite");
        fresh();
        rubber.acquireAngle(angle, AcGePoint3d(-1e308, 0, 0));
        fresh();
        rubber.acquireDist(distance, AcGePoint3d(-1e308, 0, 0));
        fuzz::Check(std::isfinite(angle) && std::isfinite(distance),
                    "an angle or distance far out not finite");
        host::SetUcsMatrix(AcGeMatrix3d());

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
        // As the line that names the dialog: one that names another or none stops the script.
        input.Clear();
        input.Push(line.text, line.number);
        input.Push(L"ok", line.number + 1);
        Ticking named;
        named.DoModal();
        fuzz::Check(!named.m_hWnd, "a dialog stayed open");
        // As the answer of an open modeless window, and as a window line itself: the block
        // takes its lines and leaves the window usable, open or closed.
        for (bool asWindowLine : {false, true})
        {
            input.Clear();
            CDialog modeless;
            modeless.Create(100);
            modeless.ShowWindow(SW_SHOW);
            host::InputLine window{asWindowLine ? line.text : L"window 100", asWindowLine ? line.number : 0};
            if (!asWindowLine) input.Push(line.text, line.number);
            const bool taken = host::RunWindowBlock(window, nullptr);
            fuzz::Check(asWindowLine || taken, "a window line was not taken");
            fuzz::Check(!modeless.m_hWnd || IsWindow(modeless.m_hWnd), "a window handle left dangling");
            if (modeless.m_hWnd) modeless.DestroyWindow();
        }
    }
    ui::SetDriver(nullptr);
    input.Clear();
    return 0;
}

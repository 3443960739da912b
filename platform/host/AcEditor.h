// The host's editor: its reactors, the re-posted command prompt, and the host's main frame
// window that modeless windows are owned by and give the focus back to.
#pragma once

#include "host/RxObject.h"
#include "ui/WindowProc.h"

#include <vector>

class CWnd;
class AcDbDatabase;
class AcDbIdMapping;

// The host asks a modeless window whether it keeps the focus (non-zero: yes).
#define WM_ACAD_KEEPFOCUS (WM_USER + 0x6D01)

// Told of the editor's events; the defaults do nothing.
class AcEditorReactor : public AcRxObject
{
public:
    ~AcEditorReactor() override = default;
    // Before the clones of a deep clone get their ids translated; a status other than eOk
    // set here abandons the clone.
    virtual void beginDeepCloneXlation(AcDbIdMapping& /*idMap*/, Acad::ErrorStatus* /*status*/) {}
    // After the objects of a write-block to another drawing were cloned.
    virtual void otherWblock(AcDbDatabase* /*to*/, AcDbIdMapping& /*idMap*/, AcDbDatabase* /*from*/) {}
};

class AcEditor
{
public:
    // A reactor is told once however often it was added.
    void addReactor(AcEditorReactor* reactor);
    void removeReactor(AcEditorReactor* reactor);
    const std::vector<AcEditorReactor*>& reactors() const { return m_reactors; }

private:
    std::vector<AcEditorReactor*> m_reactors;
};

AcEditor* acedEditorPtr();
#define acedEditor (acedEditorPtr())

// Shows the command prompt again after a modeless window changed the drawing.
void acedPostCommandPrompt();

// The host's main frame window (made on first use).
CWnd* acedGetAcadFrame();
HWND adsw_acadMainWnd();

namespace host
{
// How often acedPostCommandPrompt ran.
int PostedCommandPrompts();
// Tells the editor's reactors, as a copy or write-block does before it translates its ids; the
// first status other than eOk that a reactor sets (the clone is then abandoned).
Acad::ErrorStatus TellBeginDeepCloneXlation(AcDbIdMapping& idMap);
// Tells the editor's reactors of a write-block from one drawing into another.
void TellOtherWblock(AcDbDatabase* to, AcDbIdMapping& idMap, AcDbDatabase* from);
} // namespace host

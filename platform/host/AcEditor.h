// The host's editor: its reactors, the re-posted command prompt, and the host's main frame
// window that modeless windows are owned by and give the focus back to.
#pragma once

#include "host/RxObject.h"
#include "ui/WindowProc.h"

#include <vector>

class CWnd;

// The host asks a modeless window whether it keeps the focus (non-zero: yes).
#define WM_ACAD_KEEPFOCUS (WM_USER + 0x6D01)

// Told of the editor's events; the defaults do nothing.
class AcEditorReactor : public AcRxObject
{
public:
    ~AcEditorReactor() override = default;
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
} // namespace host

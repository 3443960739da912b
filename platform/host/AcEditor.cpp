/*
 * Holds the process's one editor with its reactor list, counts the re-posted command prompts,
 * makes the host's main frame on demand, and passes clone events on to the reactors.
 */
#include "host/AcEditor.h"
#include "ui/CWnd.h"

#include <algorithm>

namespace
{
int gnPrompts = 0;
} // namespace

void AcEditor::addReactor(AcEditorReactor* reactor)
{
    if (reactor && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void AcEditor::removeReactor(AcEditorReactor* reactor)
{
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

AcEditor* acedEditorPtr()
{
    static AcEditor editor;
    return &editor;
}

void acedPostCommandPrompt()
{
    ++gnPrompts;
}

CWnd* acedGetAcadFrame()
{
    // Never deleted: it outlives every window owned by it.
    static CWnd* frame = new CWnd;
    // A frame window destroyed elsewhere leaves a stale handle; Detach drops it so that the same
    // CWnd can be given a new window.
    if (!frame->m_hWnd || !::IsWindow(frame->m_hWnd))
    {
        if (frame->m_hWnd) frame->Detach();
        frame->CreateEx(0, L"#32770", L"Host", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0, 1920, 1040,
                        nullptr, nullptr);
    }
    return frame;
}

HWND adsw_acadMainWnd()
{
    return acedGetAcadFrame()->m_hWnd;
}

namespace host
{
int PostedCommandPrompts()
{
    return gnPrompts;
}
} // namespace host

namespace host
{
Acad::ErrorStatus TellBeginDeepCloneXlation(AcDbIdMapping& idMap)
{
    // A copy, so that a reactor may add or remove reactors during its call without upsetting the
    // loop; one removed meanwhile is still called and must stay alive until the loop ends.
    const std::vector<AcEditorReactor*> reactors = acedEditor->reactors();
    for (AcEditorReactor* reactor : reactors)
    {
        Acad::ErrorStatus status = Acad::eOk;
        reactor->beginDeepCloneXlation(idMap, &status);
        if (status != Acad::eOk) return status;
    }
    return Acad::eOk;
}

void TellOtherWblock(AcDbDatabase* to, AcDbIdMapping& idMap, AcDbDatabase* from)
{
    const std::vector<AcEditorReactor*> reactors = acedEditor->reactors();
    for (AcEditorReactor* reactor : reactors)
        reactor->otherWblock(to, idMap, from);
}
} // namespace host

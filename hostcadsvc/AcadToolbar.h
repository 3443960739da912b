// A product toolbar: forwards to the implementation it owns.
#pragma once

#include "hostcadsvc/HostCadSvcApi.h"
#include "hostcadsvc/ToolbarPosition.h"
#include "classlib/CString.h"

class AAcadToolbarImp;

class HOSTCADSVC_API CAcadToolbar
{
public:
    // Takes over the implementation object.
    explicit CAcadToolbar(AAcadToolbarImp* imp) : m_pImp(imp) {}
    ~CAcadToolbar();

    void AddButton(CString name, CString macro, CString help, CString smallImage, CString largeImage,
                   CString elementId);
    // Goes before the last tool of the toolbar.
    void AddSeparator();
    SToolbarPosition GetPosition() const;
    void SetPosition(const SToolbarPosition& position);
    bool IsVisible() const;
    void SetVisible(bool visible);

private:
    CAcadToolbar(const CAcadToolbar&) = delete;
    CAcadToolbar& operator=(const CAcadToolbar&) = delete;

    AAcadToolbarImp* m_pImp;
};

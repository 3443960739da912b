// Renders a block of a host drawing through the host's graphics system into a preview: the
// host device sits on a hidden child window beside the target, and each Render moves the camera
// onto the preview's world window and copies the child's picture into the target's buffer. In
// the one-colour mode every host colour is the colour in which previews show host drawings.
#pragma once

#include "command/CommandApi.h"
#include "gfxcontext/Mapping2d3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "host/AcString.h"

class AcDbDatabase;
class AcGsClassFactory;
class AcGsDevice;
class AcGsManager;
class AcGsModel;
class AcGsView;
struct AcGsColor;
class CDC;
class CWnd;

class COMMAND_API CBackgroundRender
{
public:
    CBackgroundRender(AcDbDatabase* db, AcString const& space, CWnd* target);
    CBackgroundRender(CBackgroundRender const& other);
    CBackgroundRender& operator=(CBackgroundRender const& other);
    virtual ~CBackgroundRender();

    AcDbDatabase* GetDatabase() const { return m_pDatabase; }
    bool GetDrawShaded() const { return m_bDrawShaded; }
    AcString GetSpace() const { return m_space; }
    CWnd* GetTargetWindow() const { return m_pTargetWindow; }
    CGabarit2d const& GetWorldGabarit() const { return m_worldGabarit; }
    CMapping2d3d const& GetWorldMatrix() const { return m_worldMatrix; }

    void SetWorldGabarit(CGabarit2d const& gabarit) { m_worldGabarit = gabarit; }
    void SetWorldMatrix(CMapping2d3d const& matrix) { m_worldMatrix = matrix; }
    void ShareDatabase(AcDbDatabase* db);
    void SetSpace(AcString const& space);
    void ShareTargetWindow(CWnd* target);
    void SetDrawShaded(bool shaded);

    // Into dc, or into the target window when dc is null.
    void Render(CDC* dc);

    // The host objects, for a look from outside.
    AcGsView* GetView() const { return m_pView; }
    AcGsDevice* GetDevice() const { return m_pDevice; }
    CWnd* GetHiddenChild() const { return m_pHiddenChild; }

    // The "please wait" notice over the window's client area; live is not checked when
    // checkLive is false.
    static void PaintWaitingNotice(CWnd* window, bool checkLive);

private:
    void ClearAll();
    void Initialize();
    void TransformColorMap();
    void TransformViewCoordinates();
    CWnd* CreateHiddenChild(CWnd* target);
    void DestroyHiddenChild();

    AcDbDatabase* m_pDatabase = nullptr;
    bool m_bDrawShaded = false;
    AcGsColor* m_pColorMap = nullptr;
    AcGsManager* m_pManager = nullptr;
    AcGsClassFactory* m_pFactory = nullptr;
    AcGsDevice* m_pDevice = nullptr;
    AcGsView* m_pView = nullptr;
    AcGsModel* m_pModel = nullptr;
    AcString m_space;
    CGabarit2d m_worldGabarit;
    CMapping2d3d m_worldMatrix;
    CWnd* m_pTargetWindow = nullptr;
    CWnd* m_pHiddenChild = nullptr;
};

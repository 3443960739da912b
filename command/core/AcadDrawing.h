// The host drawing as a snapshot image in a preview: the host's graphics system renders the
// drawing into an invisible window three times the preview's size, and the snapshot of that
// window is drawn into the preview's device context. Also the host's standard palette.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CRect.h"

class AcDbDatabase;
class AcGsClassFactory;
class AcGsDevice;
class AcGsManager;
class AcGsModel;
class AcGsView;
struct AcGsColor;
class CCmndGfxContext;
class CDC;
class CGabarit2d;
class CMapping2d3d;
class CMappingWorldDevice;
class CWnd;

class COMMAND_API CAcadDrawing
{
public:
    // The host's standard colours by colour index, filler 255; filled when the module loads.
    static AcGsColor s_stdColorMap[256];

    CAcadDrawing() = default;
    explicit CAcadDrawing(CWnd* ctrl);
    CAcadDrawing(CAcadDrawing const&) = delete;
    CAcadDrawing& operator=(CAcadDrawing const&) = delete;
    virtual ~CAcadDrawing();

    void Initialize(CWnd* ctrl);
    virtual void Draw(CCmndGfxContext* gc);
    bool GetPaucina() const { return m_bPaucina; }
    void SetPaucina(bool paucina) { m_bPaucina = paucina; }

    // What Initialize set up, for a look from outside.
    CSize const& GetSize() const { return m_size; }
    CRect const& GetRect() const { return m_rect; }
    AcGsView* GetView() const { return m_pView; }

protected:
    void _Initialize(CSize size, CRect rect, CWnd* parent);
    int InitDrawingControl(CRect rect, CWnd* parent, AcDbDatabase* db, wchar_t const* space);
    void init(bool createModel, CRect rect, CWnd* parent);
    void _Draw(CDC* dc, CMapping2d3d const& mapping, CMappingWorldDevice const& worldDevice,
               CGabarit2d const& window);
    void erasePreview();
    void clearAll();
    void setModel(AcGsModel* model);

private:
    AcGsManager* m_pManager = nullptr;
    AcGsClassFactory* m_pFactory = nullptr;
    AcGsDevice* m_pDevice = nullptr;
    AcGsView* m_pView = nullptr;
    AcGsModel* m_pModel = nullptr;
    bool m_bModelCreated = false;
    CWnd* m_pWndTemp = nullptr;
    CSize m_size;
    CRect m_rect;
    bool m_bPaucina = false;
};

// The snapshot without the product's objects.
class COMMAND_API CAcadNonS4Drawing : public CAcadDrawing
{
public:
    using CAcadDrawing::CAcadDrawing;
    static CAcadNonS4Drawing* Create(CWnd* ctrl);
    void Draw(CCmndGfxContext* gc) override;
};

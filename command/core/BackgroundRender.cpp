#include "command/core/BackgroundRender.h"
#include "command/core/AcadDrawing.h"
#include "coresvc/Translator.h"
#include "settings/EntityDrawSettings.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcGs.h"
#include "host/ColorIndex.h"
#include "host/ColorSettings.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "ui/CClientDC.h"
#include "ui/CWnd.h"

namespace
{
// The colour in which previews show host drawings: the secondary line of the dialog colours.
DWORD BojaCrtezaIzaPregleda()
{
    return (DWORD)gEntDrawSett.getR().m_Dijalog.m_SekundarnaLinija;
}
} // namespace

CBackgroundRender::CBackgroundRender(AcDbDatabase* db, AcString const& space, CWnd* target)
    : m_pDatabase(db), m_space(space), m_pTargetWindow(target)
{
    if (target)
    {
        m_pHiddenChild = CreateHiddenChild(target);
        Initialize();
    }
}

CBackgroundRender::CBackgroundRender(CBackgroundRender const& other)
    : CBackgroundRender(nullptr, AcString(), nullptr)
{
    *this = other;
}

CBackgroundRender& CBackgroundRender::operator=(CBackgroundRender const& other)
{
    if (this == &other) return *this;
    ClearAll();
    delete[] m_pColorMap;
    m_pColorMap = nullptr;
    DestroyHiddenChild();
    m_pDatabase = other.m_pDatabase;
    m_pTargetWindow = other.m_pTargetWindow;
    m_bDrawShaded = other.m_bDrawShaded;
    m_space = other.m_space;
    m_worldGabarit = other.m_worldGabarit;
    m_worldMatrix = other.m_worldMatrix;
    if (m_pTargetWindow)
    {
        m_pHiddenChild = CreateHiddenChild(m_pTargetWindow);
        Initialize();
    }
    return *this;
}

CBackgroundRender::~CBackgroundRender()
{
    ClearAll();
    delete[] m_pColorMap;
    DestroyHiddenChild();
}

void CBackgroundRender::ShareDatabase(AcDbDatabase* db)
{
    ClearAll();
    m_pDatabase = db;
}

void CBackgroundRender::SetSpace(AcString const& space)
{
    ClearAll();
    m_space = space;
}

void CBackgroundRender::ShareTargetWindow(CWnd* target)
{
    m_pTargetWindow = target;
    ClearAll();
    DestroyHiddenChild();
    m_pHiddenChild = CreateHiddenChild(target);
}

void CBackgroundRender::SetDrawShaded(bool shaded)
{
    if (shaded == m_bDrawShaded) return;
    m_bDrawShaded = shaded;
    TransformColorMap();
}

void CBackgroundRender::Render(CDC* dc)
{
    if (!m_pTargetWindow || !m_pHiddenChild) return;
    if (!m_pView)
    {
        ClearAll();
        Initialize();
        if (!m_pView) return;
    }
    TransformViewCoordinates();
    m_pView->invalidate();
    m_pView->update();

    CClientDC* own = nullptr;
    CDC* destination = dc;
    if (!destination)
    {
        if (!::IsWindow(m_pTargetWindow->m_hWnd)) return;
        own = new CClientDC(m_pTargetWindow);
        destination = own;
    }
    CRect client;
    m_pTargetWindow->GetClientRect(&client);
    CDC* source = m_pHiddenChild->GetDC();
    if (source)
    {
        destination->BitBlt(client.Width(), client.Height(), client.Width(), client.Height(), source, 0, 0,
                            SRCCOPY);
        m_pHiddenChild->ReleaseDC(source);
    }
    delete own;
}

void CBackgroundRender::ClearAll()
{
    if (m_pView) m_pView->eraseAll();
    if (m_pDevice && m_pView) m_pDevice->erase(m_pView);
    if (m_pFactory && m_pView) m_pFactory->deleteView(m_pView);
    m_pView = nullptr;
    m_pFactory = nullptr;
    if (m_pManager && m_pModel) m_pManager->destroyAutoCADModel(m_pModel);
    m_pModel = nullptr;
    if (m_pManager && m_pDevice) m_pManager->destroyAutoCADDevice(m_pDevice);
    m_pDevice = nullptr;
    m_pManager = nullptr;
}

void CBackgroundRender::Initialize()
{
    if (!m_pHiddenChild || !m_pDatabase || m_space.isEmpty()) return;
    ClearAll();
    m_pManager = acgsGetGsManager(nullptr);
    if (m_pManager) m_pFactory = m_pManager->getGSClassFactory();
    if (m_pFactory) m_pDevice = m_pManager->createAutoCADDevice(m_pHiddenChild->m_hWnd);
    if (m_pDevice)
    {
        CRect client;
        m_pHiddenChild->GetClientRect(&client);
        m_pDevice->onSize(client.Width(), client.Height());
        m_pModel = m_pManager->createAutoCADModel();
    }
    if (m_pModel) m_pView = m_pFactory->createView(nullptr, false);
    if (!m_pView)
    {
        ClearAll();
        return;
    }

    PaintWaitingNotice(m_pTargetWindow, true);

    AcDbBlockTable* table = nullptr;
    if (m_pDatabase->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
    AcDbBlockTableRecord* record = nullptr;
    const Acad::ErrorStatus es = table->getAt(m_space, record, AcDb::kForRead);
    table->close();
    if (es != Acad::eOk) return;
    m_pView->add(record, m_pModel);
    m_pDevice->add(m_pView);
    TransformColorMap();
    record->close();
}

void CBackgroundRender::TransformColorMap()
{
    if (!m_pDevice) return;
    if (m_bDrawShaded)
    {
        if (m_pColorMap) return;
        const DWORD colour = BojaCrtezaIzaPregleda();
        m_pColorMap = new AcGsColor[256];
        for (int i = 0; i < 256; ++i)
            m_pColorMap[i] = AcGsColor{GetRValue(colour), GetGValue(colour), GetBValue(colour), 255};
        m_pDevice->setLogicalPalette(m_pColorMap, 256);
    }
    else if (m_pColorMap)
    {
        m_pDevice->setLogicalPalette(CAcadDrawing::s_stdColorMap, 256);
        delete[] m_pColorMap;
        m_pColorMap = nullptr;
    }
}

void CBackgroundRender::TransformViewCoordinates()
{
    if (!m_pView) return;
    const CTacka target = m_worldMatrix.ToGlobal(m_worldGabarit.GetCentar());
    CVektor d = CVektor::zVektor, u = CVektor::yVektor;
    d.Transformisi(m_worldMatrix.GetTransform());
    d.Normalizuj(CToler::gDefltTol);
    u.Transformisi(m_worldMatrix.GetTransform());
    u.Normalizuj(CToler::gDefltTol);
    m_pView->setView(target.GetAcGePoint() + d.GetAcGeVector(), target.GetAcGePoint(), u.GetAcGeVector(),
                     m_worldGabarit.GetDeltaX(), m_worldGabarit.GetDeltaY(), AcGsView::kParallel);
}

CWnd* CBackgroundRender::CreateHiddenChild(CWnd* target)
{
    if (!target || !::IsWindow(target->m_hWnd) || !target->GetParent()) return nullptr;
    CWnd* parent = target->GetParent();
    CRect rect;
    target->GetClientRect(&rect);
    target->ClientToScreen(&rect);
    parent->ScreenToClient(&rect);
    CWnd* child = new CWnd;
    if (!child->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, rect, parent, 0))
    {
        delete child;
        return nullptr;
    }
    return child;
}

void CBackgroundRender::DestroyHiddenChild()
{
    if (!m_pHiddenChild) return;
    m_pHiddenChild->DestroyWindow();
    delete m_pHiddenChild;
    m_pHiddenChild = nullptr;
}

void CBackgroundRender::PaintWaitingNotice(CWnd* window, bool checkLive)
{
    if (!window || (checkLive && !::IsWindow(window->m_hWnd))) return;
    CClientDC dc(window);
    CRect client;
    window->GetClientRect(&client);
    AcColorSettings colours{};
    acedGetCurrentColors(&colours);
    CBrush brush(colours.dwGfxModelBkColor);
    dc.FillRect(&client, &brush);
    const COLORREF oldColour = dc.SetTextColor(acedGetRGB(7));
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const UINT oldAlign = dc.SetTextAlign(TA_CENTER | TA_BASELINE);
    HFONT font = (HFONT)window->SendMessage(WM_GETFONT);
    HGDIOBJ oldFont = font ? ::SelectObject(dc.m_hDC, font) : nullptr;
    dc.TextOut(client.CenterPoint().x, client.CenterPoint().y, CString(gPyLang.Do(L"Molim sacekajte...")));
    if (oldFont) ::SelectObject(dc.m_hDC, oldFont);
    dc.SetTextAlign(oldAlign);
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldColour);
}

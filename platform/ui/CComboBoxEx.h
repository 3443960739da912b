// Extended combo box of the class library: items with an image, a selected image and an
// overlay from the control's image list. The stand-in runs on the plain combo box and keeps
// the images of each item beside it.
#pragma once

#include "ui/CComboBox.h"

#include <algorithm>
#include <cwchar>
#include <vector>

class CImageList;

#define CBEIF_TEXT 0x00000001
#define CBEIF_IMAGE 0x00000002
#define CBEIF_SELECTEDIMAGE 0x00000004
#define CBEIF_OVERLAY 0x00000008
#define CBEIF_LPARAM 0x00000020

typedef struct tagCOMBOBOXEXITEMW
{
    UINT mask;
    INT_PTR iItem;
    LPWSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int iOverlay;
    int iIndent;
    LPARAM lParam;
} COMBOBOXEXITEM;

class CComboBoxEx : public CComboBox
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CComboBox::Create(style, rect, parent, id);
    }
    // The index of the new item, CB_ERR when it was refused; -1 as index appends.
    int InsertItem(const COMBOBOXEXITEM* item)
    {
        const wchar_t* text = (item->mask & CBEIF_TEXT) && item->pszText ? item->pszText : L"";
        const int index = CComboBox::InsertString((int)item->iItem, text);
        if (index < 0) return CB_ERR;
        SSlike slike;
        if (item->mask & CBEIF_IMAGE) slike.image = item->iImage;
        if (item->mask & CBEIF_SELECTEDIMAGE) slike.selected = item->iSelectedImage;
        if (item->mask & CBEIF_OVERLAY) slike.overlay = item->iOverlay;
        m_slike.insert(m_slike.begin() + index, slike);
        if (item->mask & CBEIF_LPARAM) SetItemData(index, (DWORD_PTR)item->lParam);
        return index;
    }
    int DeleteItem(int index)
    {
        const int ostalo = CComboBox::DeleteString((UINT)index);
        if (ostalo >= 0) m_slike.erase(m_slike.begin() + index);
        return ostalo;
    }
    void ResetContent()
    {
        CComboBox::ResetContent();
        m_slike.clear();
    }
    // Fills the fields the mask asks for; FALSE outside the list.
    BOOL GetItem(COMBOBOXEXITEM* item) const
    {
        const int index = (int)item->iItem;
        if (index < 0 || index >= (int)m_slike.size()) return FALSE;
        if (item->mask & CBEIF_TEXT)
        {
            CString text;
            GetLBText(index, text);
            if (item->pszText && item->cchTextMax > 0)
            {
                const int n = std::min(text.GetLength(), item->cchTextMax - 1);
                std::wmemcpy(item->pszText, text.GetString(), n);
                item->pszText[n] = L'\0';
            }
        }
        if (item->mask & CBEIF_IMAGE) item->iImage = m_slike[index].image;
        if (item->mask & CBEIF_SELECTEDIMAGE) item->iSelectedImage = m_slike[index].selected;
        if (item->mask & CBEIF_OVERLAY) item->iOverlay = m_slike[index].overlay;
        if (item->mask & CBEIF_LPARAM) item->lParam = (LPARAM)GetItemData(index);
        return TRUE;
    }
    CImageList* SetImageList(CImageList* list)
    {
        CImageList* stara = m_pImageList;
        m_pImageList = list;
        return stara;
    }
    CImageList* GetImageList() const { return m_pImageList; }

private:
    struct SSlike
    {
        int image = 0, selected = 0, overlay = 0;
    };
    std::vector<SSlike> m_slike;
    CImageList* m_pImageList = nullptr;
};

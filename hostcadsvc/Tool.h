// The product toolbars of the menu-customisation document and their tools. A toolbar owns
// its tools.
#pragma once

#include "hostcadsvc/MenuNode.h"

#include <utility>

class CTool_Bar;

class ATool
{
public:
    explicit ATool(CTool_Bar* toolbar) : m_pToolbar(toolbar) {}
    ATool(const ATool&) = default;
    ATool& operator=(const ATool&) = delete;
    virtual ~ATool() = default;

    // 0 button, 1 separator.
    virtual int GetType() const = 0;
    // A new equal tool on the same toolbar, owned by the caller.
    virtual ATool* Clone() const = 0;
    virtual CString Dump(unsigned level) const = 0;

    CTool_Bar* m_pToolbar; // holds this tool
};

// A tool list takes copies of the source's tools in place of its own.
template <> OCArray<ATool*>& OCArray<ATool*>::operator=(const OCArray<ATool*>& other);

class CTool_Button : public ATool
{
public:
    CTool_Button(CTool_Bar* toolbar, CString name, CString macro, CString help, CString smallImage,
                 CString largeImage, CString elementId)
        : ATool(toolbar), m_strName(std::move(name)), m_strMacro(std::move(macro)),
          m_strHelp(std::move(help)), m_strSmallImage(std::move(smallImage)),
          m_strLargeImage(std::move(largeImage)), m_strElementId(std::move(elementId))
    {
    }

    int GetType() const override { return 0; }
    ATool* Clone() const override { return new CTool_Button(*this); }
    CString Dump(unsigned level) const override;

    CString m_strName; // tooltip
    CString m_strMacro;
    CString m_strHelp;
    CString m_strSmallImage; // resource names, without folder or extension
    CString m_strLargeImage;
    CString m_strElementId;
};

class CTool_Separator : public ATool
{
public:
    using ATool::ATool;

    int GetType() const override { return 1; }
    ATool* Clone() const override { return new CTool_Separator(*this); }
    CString Dump(unsigned level) const override;
};

class CTool_Bar
{
public:
    CTool_Bar() = default;
    CTool_Bar(const CTool_Bar&) = delete;
    CTool_Bar& operator=(const CTool_Bar&) = delete;
    ~CTool_Bar() { gfnObrisiSve(m_tools); }

    CString Dump(unsigned level) const;

    CString m_strName;
    int m_nOrientation = 0; // 0 top, 1 bottom, 2 left, 3 right, 4 floating
    int m_nX = 0;
    int m_nY = 0;
    int m_nRows = 1;         // rows when floating
    OCArray<ATool*> m_tools; // owned, in display order
};

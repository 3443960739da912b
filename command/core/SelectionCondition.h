// How the host is to select entities: the selection mode, the data passed with it and a
// filter of DXF entity type names. Conditions are stack objects of a command, never copied.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CString.h"
#include "host/AcDb.h"
#include "host/ge/AcGePoint3d.h"

#include <initializer_list>

class COMMAND_API ASelectionCondition
{
public:
    ASelectionCondition() = default;
    ASelectionCondition(const ASelectionCondition&) = delete;
    ASelectionCondition& operator=(const ASelectionCondition&) = delete;
    virtual ~ASelectionCondition() = default;

    virtual CString SelectionString() const = 0;
    virtual const void* Point1() const = 0;
    virtual const void* Point2() const = 0;
    // Null for no filter.
    virtual const resbuf* Filter() const = 0;
};

// Everything in the pick aperture at a world point.
class COMMAND_API CSelectionConditionAperture : public ASelectionCondition
{
public:
    explicit CSelectionConditionAperture(const AcGePoint3d& p);

    CString SelectionString() const override { return L"_:E"; }
    const void* Point1() const override { return m_tacka; }
    const void* Point2() const override { return nullptr; }
    const resbuf* Filter() const override { return nullptr; }

private:
    double m_tacka[3]; // UCS
};

// Everything a fence from p1 to p2 and back crosses; the points are world points.
class COMMAND_API CSelectionConditionFence : public ASelectionCondition
{
public:
    CSelectionConditionFence(const AcGePoint3d& p1, const AcGePoint3d& p2);
    ~CSelectionConditionFence() override;

    CString SelectionString() const override { return L"_F"; }
    const void* Point1() const override { return m_pTacke; }
    const void* Point2() const override { return nullptr; }
    const resbuf* Filter() const override { return nullptr; }

private:
    resbuf* m_pTacke; // UCS
};

// The user selects, shown a select and a deselect prompt, among entities of the named types.
class COMMAND_API ASelectionConditionSaPorukom : public ASelectionCondition
{
public:
    ~ASelectionConditionSaPorukom() override;

    CString SelectionString() const override { return L"_:$"; }
    // The prompt pair.
    const void* Point1() const override { return m_poruke; }
    const void* Point2() const override { return nullptr; }
    const resbuf* Filter() const override { return m_pFilter; }

protected:
    // The texts untranslated, without the ": " the prompts end with.
    ASelectionConditionSaPorukom(std::initializer_list<const wchar_t*> imena, const wchar_t* selektovanje,
                                 const wchar_t* deselektovanje);

private:
    resbuf* m_pFilter;
    const wchar_t* m_poruke[2];
    CString m_strSelektovanje;
    CString m_strDeselektovanje;
};

// Every entity of the product.
class COMMAND_API CSelectionConditionS4Entity : public ASelectionConditionSaPorukom
{
public:
    CSelectionConditionS4Entity();
};

// Drawn reinforcement: bars, series, cross sections and meshes.
class COMMAND_API CSelectionConditionS4Instanca : public ASelectionConditionSaPorukom
{
public:
    CSelectionConditionS4Instanca();
};

// Host lines and lightweight polylines.
class COMMAND_API CSelectionConditionLinePolyline : public ASelectionConditionSaPorukom
{
public:
    CSelectionConditionLinePolyline();
};

class COMMAND_API CSelectionConditionAMreza : public ASelectionConditionSaPorukom
{
public:
    CSelectionConditionAMreza();
};

// Constant series in plan.
class COMMAND_API CSelectionConditionKSO : public ASelectionConditionSaPorukom
{
public:
    CSelectionConditionKSO();
};

class COMMAND_API CSelectionConditionSipka : public ASelectionConditionSaPorukom
{
public:
    CSelectionConditionSipka();
};

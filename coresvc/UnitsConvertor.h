// Units of length, area, volume, mass, force, angle, ratio and the drawing unit, and their
// conversion between the global units (m, m2, m3, kg, kN, rad, 1, drawing unit) and the
// local units that settings choose.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "classlib/CString.h"

enum ELengthUnit : int
{
    eLength_m = 0,
    eLength_cm,
    eLength_mm,
    eLength_yd,
    eLength_ft,
    eLength_in,
};
enum EAreaUnit : int
{
    eArea_m2 = 0,
    eArea_cm2,
    eArea_mm2,
};
enum EVolumeUnit : int
{
    eVolume_m3 = 0,
    eVolume_dm3,
    eVolume_cm3,
    eVolume_mm3,
};
enum EMassUnit : int
{
    eMass_kg = 0,
    eMass_t,
};
enum EForceUnit : int
{
    eForce_kN = 0,
    eForce_N,
    eForce_MN,
};
enum EAngleUnit : int
{
    eAngle_rad = 0,
    eAngle_deg,
    eAngle_grad,
};
enum EPercentUnit : int
{
    ePercent_1 = 0,
    ePercent_percent,
};
enum EACUUnit : int
{
    eACU = 0,
};

class CORESVC_API AUnit
{
public:
    virtual ~AUnit();
    virtual double ToLocal(double global) const = 0;
    virtual double ToGlobal(double local) const = 0;
    virtual const CString& Symbol() const = 0;
};

// A unit with its symbol and the global value of one local unit.
class CORESVC_API generic_unit : public AUnit
{
public:
    generic_unit() = default;
    generic_unit(const wchar_t* symbol, double factor);
    double ToLocal(double global) const override { return global / m_factor; }
    double ToGlobal(double local) const override { return local * m_factor; }
    const CString& Symbol() const override { return m_symbol; }

private:
    CString m_symbol;
    double m_factor = 1;
};

class CORESVC_API CUnitsConvertor
{
public:
    static const int kUnitCount = 24;
    // The process's units.
    static CUnitsConvertor Object;

    CUnitsConvertor();

    double ToGlobal(double local, ELengthUnit unit) const { return Unit(0, unit).ToGlobal(local); }
    double ToGlobal(double local, EAreaUnit unit) const { return Unit(1, unit).ToGlobal(local); }
    double ToGlobal(double local, EVolumeUnit unit) const { return Unit(2, unit).ToGlobal(local); }
    double ToGlobal(double local, EMassUnit unit) const { return Unit(3, unit).ToGlobal(local); }
    double ToGlobal(double local, EForceUnit unit) const { return Unit(4, unit).ToGlobal(local); }
    double ToGlobal(double local, EAngleUnit unit) const { return Unit(5, unit).ToGlobal(local); }
    double ToGlobal(double local, EPercentUnit unit) const { return Unit(6, unit).ToGlobal(local); }
    double ToGlobal(double local, EACUUnit unit) const { return Unit(7, unit).ToGlobal(local); }

    double ToLocal(double global, ELengthUnit unit) const { return Unit(0, unit).ToLocal(global); }
    double ToLocal(double global, EAreaUnit unit) const { return Unit(1, unit).ToLocal(global); }
    double ToLocal(double global, EVolumeUnit unit) const { return Unit(2, unit).ToLocal(global); }
    double ToLocal(double global, EMassUnit unit) const { return Unit(3, unit).ToLocal(global); }
    double ToLocal(double global, EForceUnit unit) const { return Unit(4, unit).ToLocal(global); }
    double ToLocal(double global, EAngleUnit unit) const { return Unit(5, unit).ToLocal(global); }
    double ToLocal(double global, EPercentUnit unit) const { return Unit(6, unit).ToLocal(global); }
    double ToLocal(double global, EACUUnit unit) const { return Unit(7, unit).ToLocal(global); }

    const CString& Symbol(ELengthUnit unit) const { return Unit(0, unit).Symbol(); }
    const CString& Symbol(EAreaUnit unit) const { return Unit(1, unit).Symbol(); }
    const CString& Symbol(EVolumeUnit unit) const { return Unit(2, unit).Symbol(); }
    const CString& Symbol(EMassUnit unit) const { return Unit(3, unit).Symbol(); }
    const CString& Symbol(EForceUnit unit) const { return Unit(4, unit).Symbol(); }
    const CString& Symbol(EAngleUnit unit) const { return Unit(5, unit).Symbol(); }
    const CString& Symbol(EPercentUnit unit) const { return Unit(6, unit).Symbol(); }
    const CString& Symbol(EACUUnit unit) const { return Unit(7, unit).Symbol(); }

    // The unit of a kind (0 length ... 7 drawing unit) by its index within the kind; an index
    // outside the kind is the caller's error.
    const AUnit& Unit(int kind, int index) const;
    // How many units a kind has; 0 for a kind outside 0 to 7.
    static int UnitCount(int kind);

private:
    generic_unit m_units[kUnitCount];
};

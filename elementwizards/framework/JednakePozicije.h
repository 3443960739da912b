// The bar positions a wizard plans in one run, found again by an equal one: grouped by formwork,
// grade, diameter item and length, so that a search compares only positions of about the same
// length (APozicijaSipke::JednakaSa).
#pragma once

#include "entitystore/Id.h"
#include "geometryzvx/primitives/Toler.h"
#include "classlib/CString.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class APozicijaSipke;

class CJednakePozicije
{
public:
    // tol: the point tolerance of the comparison (drawing units).
    explicit CJednakePozicije(const CToler& tol) : m_tol(tol) {}

    // The index given with the first planned position of the formwork equal to p, −1 when none is.
    int Nadji(const CId& oplata, const APozicijaSipke& p) const;
    // p stays owned by the caller and unchanged while it is in the list.
    void Dodaj(const CId& oplata, const APozicijaSipke& p, int indeks);

    const CToler& Toler() const { return m_tol; }

private:
    using Kljuc = std::tuple<CId, std::wstring, std::wstring, long long>;
    Kljuc KljucOd(const CId& oplata, const APozicijaSipke& p, long long pomak) const;

    CToler m_tol;
    std::map<Kljuc, std::vector<std::pair<const APozicijaSipke*, int>>> m_grupe;
};

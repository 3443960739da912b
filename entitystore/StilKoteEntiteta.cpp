#include "entitystore/StilKoteEntiteta.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"
#include "entitystore/Simbol.h"
#include "entitystore/Specifikator.h"

#include <type_traits>

namespace
{
template <class T, class E> auto Kao(E* e)
{
    return dynamic_cast<std::conditional_t<std::is_const_v<E>, const T, T>*>(e);
}

// Calls f(entity as its kind, class) for an entity that carries a style name; false for one
// that carries none.
template <class E, class F> bool SaStilom(E* e, F&& f)
{
    auto instanca = [&](auto* x)
    {
        EKlasaStilaKotiranja k = Sipka;
        if (!x || !x->KlasaStilaKotiranja(&k)) return false;
        f(*x, (int)k);
        return true;
    };
    auto referenca = [&](auto* x)
    {
        if (!x) return false;
        f(*x, (int)x->GetKlasaStilaKotiranja());
        return true;
    };
    return instanca(Kao<ASerija>(e)) || instanca(Kao<CMontaznaArmatura>(e)) || instanca(Kao<CMreza>(e)) ||
           instanca(Kao<CMrezaUPreseku>(e)) || instanca(Kao<CPoprecniPresek>(e)) ||
           referenca(Kao<CKota>(e)) || referenca(Kao<CSpecifikator>(e)) ||
           referenca(Kao<ASimbolSaStilomKotiranja>(e));
}
} // namespace

namespace sk
{
int getKlasa(const AcDbObject* entitet)
{
    int klasa = -1;
    SaStilom(entitet, [&](const auto&, int k) { klasa = k; });
    return klasa;
}

bool getStilKote(const AcDbObject* entitet, int klasa, CString& ime)
{
    bool ima = false;
    SaStilom(entitet,
             [&](const auto& e, int k)
             {
                 if (k != klasa) return;
                 ime = e.GetStilKotiranja();
                 ima = true;
             });
    return ima;
}

bool setStilKote(AcDbObject* entitet, int klasa, const CString& ime)
{
    if (!entitet || klasa < 0 || !entitet->isWriteEnabled() || getKlasa(entitet) != klasa) return false;
    entitet->assertWriteEnabled(true, true);
    SaStilom(entitet, [&](auto& e, int) { e.SetStilKotiranja(ime); });
    return true;
}
} // namespace sk

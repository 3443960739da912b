// Entity property groups: the drawing properties of one element of a reinforcement drawing
// (colours, symbols, fonts, dimension lines and texts). Each group stores itself with its
// version first; a newer version puts the fields it added in front of the older layout.
// While the 2005 switch is on, ToFiler writes the group's 2005 layout.
// Colours are host colour indexes, sizes metres on the plotted sheet, switches 0 or 1.
#pragma once

#include "settings/SettingsApi.h"
#include "settings/TipSimbolaTekstaKote.h"
#include "settings/GrupaPolja.h"
#include "classlib/CString.h"

#include <numbers>

// Series line. Kind: series-line end set, 0 to 20.
class SETTINGS_API epgLinijaSerije : public TGrupaPolja<epgLinijaSerije>
{
public:
    static constexpr int Verzija = 2;
    int FromFiler(AFiler& filer) override;

    int m_nBoja = 7;
    int m_nTipSimbola = 3; // open arrow
    double m_dVelicinaSimbola = 0.002;
    double m_dVelicinaGranicnika = 0.004;
};
extern template class TGrupaPolja<epgLinijaSerije>;

// Fish-bone display of a series.
class SETTINGS_API epgRibljaKost : public TGrupaPolja<epgRibljaKost>
{
public:
    static constexpr int Verzija = 1;

    int m_nBoja = 7;
    double m_dVelicinaSimbola = 0.002;
    double m_dVelicinaCrtica = 0.002;
    double m_dVelicinaTackica = 0.001;
};
extern template class TGrupaPolja<epgRibljaKost>;

// Link of a bar to its series. Kind: link set, 0 to 10.
class SETTINGS_API epgVezaSipkeISerije : public TGrupaPolja<epgVezaSipkeISerije>
{
public:
    static constexpr int Verzija = 1;

    int m_nBoja = 7;
    int m_nTipSimbola = 0;
    double m_dVelicinaSimbola = 0.002;
};
extern template class TGrupaPolja<epgVezaSipkeISerije>;

// Pointer or point marker.
class SETTINGS_API epgPokazivac : public TGrupaPolja<epgPokazivac>
{
public:
    static constexpr int Verzija = 1;

    int m_bSopstvenaBoja = 0; // 1: drawn in m_nBoja
    int m_nBoja = 7;
    double m_dVelicina = 0.001;
};
extern template class TGrupaPolja<epgPokazivac>;

// Thread or coupler symbol; it has no 2005 layout.
class SETTINGS_API epgSimbolNavojaSpojnice : public TGrupaPolja<epgSimbolNavojaSpojnice>
{
public:
    static constexpr int Verzija = 1;
    static constexpr int kVerzija2005 = kBez2005;

    // The number of thread marks, 3 to 7.
    int DajBrojNavoja() const { return m_nIndeksBrojaNavoja + 3; }

    int m_nIndeksBrojaNavoja = 2; // 0 to 4
    int m_bSopstvenaBoja = 0;
    int m_nBoja = 7;
    double m_dVisina = 0.002;
    double m_dSirina = 0.002;
};
extern template class TGrupaPolja<epgSimbolNavojaSpojnice>;

// Bar-layer symbol; it has no 2005 layout.
class SETTINGS_API epgSimbolSloja : public TGrupaPolja<epgSimbolSloja>
{
public:
    static constexpr int Verzija = 1;
    static constexpr int kVerzija2005 = kBez2005;

    int m_bSopstvenaBoja = 1;
    int m_nBoja = 30;
    double m_dVisina = 0.0015;
    double m_dSirina = 0.001;
};
extern template class TGrupaPolja<epgSimbolSloja>;

// Bar colours with the bar pointer and the point marker.
class SETTINGS_API epgBojaSipke : public TGrupaPolja<epgBojaSipke>
{
public:
    static constexpr int Verzija = 4;
    static constexpr int kVerzija2005 = 3;

    int m_nBojaSipke = 7;
    int m_nBojaUzengije = 7;
    int m_nBojaReprezentaSipke = 7;
    int m_nBojaReprezentaUzengije = 7;
    epgPokazivac m_PokazivacSipke;
    epgPokazivac m_Tacka;
};
extern template class TGrupaPolja<epgBojaSipke>;

// Mesh colours.
class SETTINGS_API epgBojaMreze : public TGrupaPolja<epgBojaMreze>
{
public:
    static constexpr int Verzija = 2;

    int m_nBojaMreze = 7;
    int m_nBojaReprezenta = 7;
    int m_nBojaSimbolaUPreseku = 7;
    int m_nBojaDijagonale = 7;
};
extern template class TGrupaPolja<epgBojaMreze>;

// A group of one colour; the classes below give it its roles.
class SETTINGS_API epgJednaBoja : public TGrupaPolja<epgJednaBoja>
{
public:
    static constexpr int Verzija = 1;

    int m_nBoja = 7;
};
extern template class TGrupaPolja<epgJednaBoja>;

// One colour of a series element.
class SETTINGS_API epgSerijaSipkaBoja : public epgJednaBoja
{
};

// Full display of a series.
class SETTINGS_API epgSerijaPunPrikaz : public epgJednaBoja
{
};

// Bars in cross section.
class SETTINGS_API epgPoprecniPresekSipkaBoja : public epgJednaBoja
{
};

// Dimension line in cross section.
class SETTINGS_API epgPoprecniPresekKotnaLinijaBoja : public TGrupaPolja<epgPoprecniPresekKotnaLinijaBoja>
{
public:
    static constexpr int Verzija = 2;
    static constexpr int kVerzija2005 = 1;
    // A record without the gap gives the gap 0.005.
    int FromFiler(AFiler& filer) override;

    int m_nBoja = 7;
    double m_dZazor = 0.005;
};
extern template class TGrupaPolja<epgPoprecniPresekKotnaLinijaBoja>;

// Bearing-direction symbol of a mesh; the mesh drawing interprets kind and switch.
class SETTINGS_API epgPravacNosenjaMreze : public TGrupaPolja<epgPravacNosenjaMreze>
{
public:
    static constexpr int Verzija = 1;

    int m_nTipSimbola = 0;
    int m_nBoja = 7;
    int m_nZastavica = 1;
    double m_dVelicina = 0.002;
};
extern template class TGrupaPolja<epgPravacNosenjaMreze>;

// End symbol of a section mark. Kind: section-end set, 0 to 10.
class SETTINGS_API epgSimbolPresekaZavrsetak : public TGrupaPolja<epgSimbolPresekaZavrsetak>
{
public:
    static constexpr int Verzija = 1;

    int m_nTipSimbola = 2; // filled triangle
    int m_nBoja = 7;
    double m_dVisina = 0.002;
    double m_dSirina = 0.002;
};
extern template class TGrupaPolja<epgSimbolPresekaZavrsetak>;

// Line of a section mark. Kind: 0 continuous, 1 dashed, 2 dash-dot, 3 dash-dot-dot, 4 dotted.
class SETTINGS_API epgSimbolPresekaLinija : public TGrupaPolja<epgSimbolPresekaLinija>
{
public:
    static constexpr int Verzija = 1;

    int m_nTipLinije = 0;
    int m_nBoja = 7;
    double m_dRelGustina = 1.0; // pattern density relative to the standard one
};
extern template class TGrupaPolja<epgSimbolPresekaLinija>;

// Font of a label.
class SETTINGS_API epgFont : public TGrupaPolja<epgFont>
{
public:
    static constexpr int Verzija = 3;

    CString m_strImeFonta = L"Arial";
    double m_dVisina = 0.002;
    int m_nBoja = 7;
    int m_bPodebljan = 0;
    int m_bKurziv = 0;
    int m_bPodvucen = 0;
    int m_nKlasaFonta = 0; // 1: a shape font of the host
    double m_dFaktorSirine = 1.0;
};
extern template class TGrupaPolja<epgFont>;

// Format of a position number.
class SETTINGS_API epgFormatPozicije : public TGrupaPolja<epgFormatPozicije>
{
public:
    // Where an additional mark goes.
    enum EDodatnaOznaka : int
    {
        edoNema = 0,
        edoIspred = 1,
        edoIza = 2,
        edoUmesto = 3,
    };

    static constexpr int Verzija = 2;
    static constexpr int kVerzija2005 = 1;

    // The separator compares case included.
    bool operator==(const epgFormatPozicije& other) const;
    bool operator!=(const epgFormatPozicije& other) const;
    // The text of a position number with its cutting index (none below 0) and additional mark.
    CString Formatiraj(int nBroj, int nIndeks, const CString& strOznaka) const;

    int m_bRimskiBrojevi = 0;
    CString m_strSeparator = L"-";
    int m_bPrikazIndeksaSecenja = 1;
    EDodatnaOznaka m_eDodatnaOznaka = edoNema;
};
extern template class TGrupaPolja<epgFormatPozicije>;

// Dimension line. Kind: dimension-line end set, 0 to 20.
class SETTINGS_API epgKotnaLinija : public CFilerUser
{
public:
    static constexpr int Verzija = 5;
    // Into a drawing of the 2004 format or older both write the version 2 layout.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_nBoja = 7;
    int m_nTipSimbola = 2; // open arrow
    double m_dVelicinaSimbola = 0.002;
    double m_dUgaoStrelice = std::numbers::pi / 6;
    int m_nBojaPokazivaca = 7;
    double m_dZazor = 0.005;
};

// Dimension text: a position number in a symbol, then the dimension text.
class SETTINGS_API epgTekstKote : public TGrupaPolja<epgTekstKote>
{
public:
    // Symbol around the position number.
    using ETipSimbola = STipSimbolaTekstaKote::ETipSimbola;
    using enum STipSimbolaTekstaKote::ETipSimbola;

    static constexpr int Verzija = 5;
    // Writes a crossed symbol as its plain shape.
    int ToFiler2005(AFiler& filer) const override;

    // The height of a label: the text height or the symbol height, whichever is greater.
    double VisinaKote() const;

    epgFont m_FontPozicije;
    ETipSimbola m_eTipSimbola = etsKrug;
    int m_nBojaSimbola = 7;
    double m_dRelVelicinaSimbola = 1.2; // relative to the height of the position number
    double m_dRelVelicinaMalogSimbola = 0.5;
    double m_dRelRazmakSimbola = 1.0;
    epgFont m_FontKote;
    epgFormatPozicije m_FormatPozicije;
};
extern template class TGrupaPolja<epgTekstKote>;

// Origin symbol of a section mark.
class SETTINGS_API epgSimbolPresekaIzvoriste : public TGrupaPolja<epgSimbolPresekaIzvoriste>
{
public:
    static constexpr int Verzija = 1;

    epgFont m_Font;
    epgSimbolPresekaZavrsetak m_Zavrsetak;
    epgSimbolPresekaLinija m_Linija;
};
extern template class TGrupaPolja<epgSimbolPresekaIzvoriste>;

// Destination symbol of a section mark.
class SETTINGS_API epgSimbolPresekaOdrediste : public TGrupaPolja<epgSimbolPresekaOdrediste>
{
public:
    static constexpr int Verzija = 2;
    // A version-1 record takes the line colour from its line group.
    int FromFiler(AFiler& filer) override;

    epgFont m_Font;
    int m_nBojaLinije = 7;
};
extern template class TGrupaPolja<epgSimbolPresekaOdrediste>;

// Specifier of a bar.
class SETTINGS_API epgSpecifikatorSipke : public TGrupaPolja<epgSpecifikatorSipke>
{
public:
    static constexpr int Verzija = 2;
    // A version-1 record gives the colours 5 and 4.
    int FromFiler(AFiler& filer) override;

    epgFont m_Font;
    int m_nBojaSpecifikatoraSipke = 7;
    int m_nBojaSpecifikatoraUzengije = 7;
};
extern template class TGrupaPolja<epgSpecifikatorSipke>;

// The BAMTEC groups have no 2005 layout: asked for it, they write nothing and fail.

// Colours of BAMTEC carpet drawings.
class SETTINGS_API epgBojaBamTeca : public TGrupaPolja<epgBojaBamTeca>
{
public:
    static constexpr int Verzija = 1;
    static constexpr int kVerzija2005 = kOdbija2005;

    int m_nBoja1 = 7;
    int m_nBoja2 = 7;
    int m_nBoja3 = 7;
    int m_nBoja4 = 7;
    int m_nBoja5 = 7;
};
extern template class TGrupaPolja<epgBojaBamTeca>;

// BAMTEC carpet symbol.
class SETTINGS_API epgSimvolBamTeca : public TGrupaPolja<epgSimvolBamTeca>
{
public:
    static constexpr int Verzija = 1;
    static constexpr int kVerzija2005 = kOdbija2005;

    int m_nBoja1 = 7;
    int m_nBoja2 = 7;
    epgTekstKote m_Tekst;
    int m_nBoja3 = 7;
};
extern template class TGrupaPolja<epgSimvolBamTeca>;

// BAMTEC symbol size.
class SETTINGS_API epgBamTecVelicinaSimvola : public TGrupaPolja<epgBamTecVelicinaSimvola>
{
public:
    static constexpr int Verzija = 1;
    static constexpr int kVerzija2005 = kOdbija2005;

    int m_nBoja = 7;
    double m_dVelicina1 = 0.002;
    double m_dVelicina2 = 0.002;
};
extern template class TGrupaPolja<epgBamTecVelicinaSimvola>;

// BAMTEC workshop drawing.
class SETTINGS_API epgBamTecRadionickiCrtez : public TGrupaPolja<epgBamTecRadionickiCrtez>
{
public:
    static constexpr int Verzija = 1;
    static constexpr int kVerzija2005 = kOdbija2005;

    epgTekstKote m_Tekst;
    int m_nBoja = 7;
    double m_dVelicina1 = 0.002;
    double m_dVelicina2 = 0.002;
};
extern template class TGrupaPolja<epgBamTecRadionickiCrtez>;

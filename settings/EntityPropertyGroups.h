// Entity property groups: the drawing properties of one element of a reinforcement drawing
// (colours, symbols, fonts, dimension lines and texts). Each group stores itself with its
// version first; a newer version puts the fields it added in front of the older layout.
// While the 2005 switch is on, ToFiler writes the group's 2005 layout.
// Colours are host colour indexes, sizes metres on the plotted sheet, switches 0 or 1.
#pragma once

#include "settings/SettingsApi.h"
#include "settings/TipSimbolaTekstaKote.h"
#include "coresvc/FilerUser.h"
#include "classlib/CString.h"

#include <numbers>

// Series line. Kind: series-line end set, 0 to 20.
class SETTINGS_API epgLinijaSerije : public CFilerUser
{
public:
    static constexpr int Verzija = 2;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_nBoja = 7;
    int m_nTipSimbola = 3; // open arrow
    double m_dVelicinaSimbola = 0.002;
    double m_dVelicinaGranicnika = 0.004;
};

// Fish-bone display of a series.
class SETTINGS_API epgRibljaKost : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_nBoja = 7;
    double m_dVelicinaSimbola = 0.002;
    double m_dVelicinaCrtica = 0.002;
    double m_dVelicinaTackica = 0.001;
};

// Link of a bar to its series. Kind: link set, 0 to 10.
class SETTINGS_API epgVezaSipkeISerije : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_nBoja = 7;
    int m_nTipSimbola = 0;
    double m_dVelicinaSimbola = 0.002;
};

// Pointer or point marker.
class SETTINGS_API epgPokazivac : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_bSopstvenaBoja = 0; // 1: drawn in m_nBoja
    int m_nBoja = 7;
    double m_dVelicina = 0.001;
};

// Thread or coupler symbol; it has no 2005 layout.
class SETTINGS_API epgSimbolNavojaSpojnice : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    // The number of thread marks, 3 to 7.
    int DajBrojNavoja() const { return m_nIndeksBrojaNavoja + 3; }

    int m_nIndeksBrojaNavoja = 2; // 0 to 4
    int m_bSopstvenaBoja = 0;
    int m_nBoja = 7;
    double m_dVisina = 0.002;
    double m_dSirina = 0.002;
};

// Bar-layer symbol; it has no 2005 layout.
class SETTINGS_API epgSimbolSloja : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_bSopstvenaBoja = 1;
    int m_nBoja = 30;
    double m_dVisina = 0.0015;
    double m_dSirina = 0.001;
};

// Bar colours with the bar pointer and the point marker.
class SETTINGS_API epgBojaSipke : public CFilerUser
{
public:
    static constexpr int Verzija = 4;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_nBojaSipke = 7;
    int m_nBojaUzengije = 7;
    int m_nBojaReprezentaSipke = 7;
    int m_nBojaReprezentaUzengije = 7;
    epgPokazivac m_PokazivacSipke;
    epgPokazivac m_Tacka;
};

// Mesh colours.
class SETTINGS_API epgBojaMreze : public CFilerUser
{
public:
    static constexpr int Verzija = 2;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_nBojaMreze = 7;
    int m_nBojaReprezenta = 7;
    int m_nBojaSimbolaUPreseku = 7;
    int m_nBojaDijagonale = 7;
};

// A group of one colour; the classes below give it its roles.
class SETTINGS_API epgJednaBoja : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_nBoja = 7;
};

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
class SETTINGS_API epgPoprecniPresekKotnaLinijaBoja : public CFilerUser
{
public:
    static constexpr int Verzija = 2;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    // A record without the gap gives the gap 0.005.
    int FromFiler(AFiler& filer) override;

    int m_nBoja = 7;
    double m_dZazor = 0.005;
};

// Bearing-direction symbol of a mesh; the mesh drawing interprets kind and switch.
class SETTINGS_API epgPravacNosenjaMreze : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_nTipSimbola = 0;
    int m_nBoja = 7;
    int m_nZastavica = 1;
    double m_dVelicina = 0.002;
};

// End symbol of a section mark. Kind: section-end set, 0 to 10.
class SETTINGS_API epgSimbolPresekaZavrsetak : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_nTipSimbola = 2; // filled triangle
    int m_nBoja = 7;
    double m_dVisina = 0.002;
    double m_dSirina = 0.002;
};

// Line of a section mark. Kind: 0 continuous, 1 dashed, 2 dash-dot, 3 dash-dot-dot, 4 dotted.
class SETTINGS_API epgSimbolPresekaLinija : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_nTipLinije = 0;
    int m_nBoja = 7;
    double m_dRelGustina = 1.0; // pattern density relative to the standard one
};

// Font of a label.
class SETTINGS_API epgFont : public CFilerUser
{
public:
    static constexpr int Verzija = 3;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    CString m_strImeFonta = L"Arial";
    double m_dVisina = 0.002;
    int m_nBoja = 7;
    int m_bPodebljan = 0;
    int m_bKurziv = 0;
    int m_bPodvucen = 0;
    int m_nKlasaFonta = 0; // 1: a shape font of the host
    double m_dFaktorSirine = 1.0;
};

// Format of a position number.
class SETTINGS_API epgFormatPozicije : public CFilerUser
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
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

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
class SETTINGS_API epgTekstKote : public CFilerUser
{
public:
    // Symbol around the position number.
    using ETipSimbola = STipSimbolaTekstaKote::ETipSimbola;
    using enum STipSimbolaTekstaKote::ETipSimbola;

    static constexpr int Verzija = 5;
    int ToFiler(AFiler& filer) const override;
    // Writes a crossed symbol as its plain shape.
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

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

// Origin symbol of a section mark.
class SETTINGS_API epgSimbolPresekaIzvoriste : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    epgFont m_Font;
    epgSimbolPresekaZavrsetak m_Zavrsetak;
    epgSimbolPresekaLinija m_Linija;
};

// Destination symbol of a section mark.
class SETTINGS_API epgSimbolPresekaOdrediste : public CFilerUser
{
public:
    static constexpr int Verzija = 2;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    // A version-1 record takes the line colour from its line group.
    int FromFiler(AFiler& filer) override;

    epgFont m_Font;
    int m_nBojaLinije = 7;
};

// Specifier of a bar.
class SETTINGS_API epgSpecifikatorSipke : public CFilerUser
{
public:
    static constexpr int Verzija = 2;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    // A version-1 record gives the colours 5 and 4.
    int FromFiler(AFiler& filer) override;

    epgFont m_Font;
    int m_nBojaSpecifikatoraSipke = 7;
    int m_nBojaSpecifikatoraUzengije = 7;
};

// The BAMTEC groups have no 2005 layout: asked for it, they write nothing and fail.

// Colours of BAMTEC carpet drawings.
class SETTINGS_API epgBojaBamTeca : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_nBoja1 = 7;
    int m_nBoja2 = 7;
    int m_nBoja3 = 7;
    int m_nBoja4 = 7;
    int m_nBoja5 = 7;
};

// BAMTEC carpet symbol.
class SETTINGS_API epgSimvolBamTeca : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_nBoja1 = 7;
    int m_nBoja2 = 7;
    epgTekstKote m_Tekst;
    int m_nBoja3 = 7;
};

// BAMTEC symbol size.
class SETTINGS_API epgBamTecVelicinaSimvola : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_nBoja = 7;
    double m_dVelicina1 = 0.002;
    double m_dVelicina2 = 0.002;
};

// BAMTEC workshop drawing.
class SETTINGS_API epgBamTecRadionickiCrtez : public CFilerUser
{
public:
    static constexpr int Verzija = 1;
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    epgTekstKote m_Tekst;
    int m_nBoja = 7;
    double m_dVelicina1 = 0.002;
    double m_dVelicina2 = 0.002;
};

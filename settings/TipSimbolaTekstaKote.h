// The symbol drawn around the position number of a dimension text. Kept apart from the
// property groups so that geometry code can name it without the settings library.
#pragma once

struct STipSimbolaTekstaKote
{
    // 5 to 8 are 0 to 3 crossed along the text.
    enum ETipSimbola : int
    {
        etsKrug = 0,
        etsPravougaonik = 1,
        etsRomb = 2,
        etsOsmougao = 3,
        etsBezSimbola = 4,
        etsPrecrtanKrug = 5,
        etsPrecrtanPravougaonik = 6,
        etsPrecrtanRomb = 7,
        etsPrecrtanOsmougao = 8,
    };
};

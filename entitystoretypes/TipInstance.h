// Instance kinds of the entity model (AInstanca::TipInstance()).
#pragma once

// Numbers the instance kinds 0 to 11 with explicit values, so a new one moves no other; tiNema at
// -1 lies outside them.
enum ETipInstance : int
{
    tiNema = -1,
    tiSipka = 0,
    tiPoprecniPresek = 1,
    tiKonstSerijaUOsnovi = 2,
    tiKonstSerijaUPoduznomPreseku = 3,
    tiKonstSerijaUPoprecnomPreseku = 4,
    tiPromSerijaUOsnovi = 5,
    tiPromSerijaUPoduznomPreseku = 6,
    tiPromSerijaUPoprecnomPreseku = 7,
    tiMreza = 8,
    tiMrezaUPreseku = 9,
    tiMontArm = 10,
    tiOblastZaBamTec = 11,
};

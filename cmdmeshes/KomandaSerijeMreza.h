// The command SMreza: one mesh position's sheets tiling an area given on the command line, the
// series defined in the mesh series dialog and created, with its position found or made, in one
// transaction.
#pragma once

// The steps of one placement; every way out ends in 6.
enum EKorakSerijeMreza
{
    eksPocetak = 0,
    eksOblast = 1,
    eksKreiraj = 4,
    eksOdustani = 5,
    eksKraj = 6,
    eksDijalog = 7,
};

// Runs one placement from the area to the created mesh, on gZadnjiUnosSerijeMreza; the sample
// mesh it builds is destroyed unless it went into the drawing.
void PostaviMrezeUOblasti(int& korak);

// The command that imports the reinforcement adopted in the analysis program.
#pragma once

// The exchange file chosen, its options and the placement asked for, then its content
// converted; every way out is silent and leaves the large-coordinate check on.
void ImportPylomar5();

// Installing the library modules' programs from the archive pgm.zip that ships beside the
// program, the first time the modules panel opens and the module folder is missing.
#pragma once

namespace korva {

class Korva;

// When the module folder (or <data folder>/pgm) is missing: unpacks the archive's
// PGM/<code>/<code>-NN.{HLP,T59,BMP} members into <data folder>/PGM and writes the
// catalogue's defaults.
void InstallModulePrograms(Korva& k);

}  // namespace korva

// Debian's SimpleIni.h keeps the class's member bodies behind SI_IMPLEMENTATION for its shared
// library, which the browser build cannot link and which would bring ICU into every native
// launch: this file compiles them once.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

template class CSimpleIniTempl<char, SI_GenericNoCase<char>, SI_ConvertA<char>>;

// The counting search built for one instruction set; the build gives this file its flags.

#include "search/zaehlkern.h"

void ZaehleAvx512(const TZaehlAuftrag& auftrag)
{
    ZaehleKern(auftrag);
}

#include "common/Ziffernfilter.h"

int Ziffernfilter(int zeichencode) {
    constexpr int ruecktaste = 8;
    if (zeichencode == ruecktaste || (zeichencode >= '0' && zeichencode <= '9'))
        return zeichencode;
    return 0;
}

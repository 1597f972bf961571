// The compiled-in pictures live in a static library, so they must be asked for by name.
#include "resources.h"

#include <QtGlobal>

void initDesignResources() {
#ifdef SWOON_HAVE_DESIGN
    Q_INIT_RESOURCE(design);
#endif
}

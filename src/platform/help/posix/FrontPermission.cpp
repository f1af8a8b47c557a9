#include "platform/help/FrontPermission.h"

void LetComeToFront(qint64 /*processId*/) {}

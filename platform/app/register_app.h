#pragma once
// Stream registration of the application module.
#include "platform/objects/registry.h"

// 30 TBackground, 31 TDesktop.
extern const TStreamRecList AppTypes;

#include "core/cached.h"

namespace {
int g_generation = 0;
}

void ResetCaches()
{
    ++g_generation;
}

int CacheGeneration()
{
    return g_generation;
}

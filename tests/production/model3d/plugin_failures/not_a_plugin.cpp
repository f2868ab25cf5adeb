// A library that loads but offers no plug-in object.

extern "C" int Zel3dNotAPlugin()
{
    return 0;
}

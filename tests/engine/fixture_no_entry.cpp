// A library that looks like an application but has no entry routine.
__attribute__((visibility("default"))) int not_the_entry()
{
    return 0;
}

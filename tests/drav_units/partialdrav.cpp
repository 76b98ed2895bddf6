// A stand-in library that exports only the first seventeen entry points:
// PLOVA must refuse it, naming the first one missing ("ChecksumName").
#define DRAV_BUILDING_LIBRARY
#include <drav_units/dravapi.h>

// The only function here with a result other than 0. Parameters have no names throughout, because
// nothing is read from them.
unsigned char Create(const char *)
{
    return 1;
}
void Destroy(void)
{}
void OpenUI(const char *, unsigned char)
{}
unsigned char SetModelVersions(const char *)
{
    return 0;
}
// Leaves the text buffer and its length as the caller passed them, like the other functions below
// that take this pair.
unsigned char GetSubstancesGUIDList(char *, int32_t *)
{
    return 0;
}
unsigned char GetSubstanceInfoListByGUID(const char *, unsigned char, char *, int32_t *)
{
    return 0;
}
unsigned char GetSubstanceCodeByGUID(const char *, char *, int32_t *)
{
    return 0;
}
unsigned char GetGUIDBySubstanceCode(const char *, char *, int32_t *)
{
    return 0;
}
unsigned char EnsureUniqueSubstCode(const char *, const char *, char *, int32_t *)
{
    return 0;
}
unsigned char GetSubstanceChecksumByGUID(const char *, char *, int32_t *)
{
    return 0;
}
unsigned char GetMetabolitesGUIDList(const char *, int32_t, char *, int32_t *)
{
    return 0;
}
unsigned char GetMetaboliteInfoListByGUID(const char *, const char *, int32_t, unsigned char, char *,
                                          int32_t *)
{
    return 0;
}
unsigned char GetMetabolitesList(char *, int32_t *)
{
    return 0;
}
unsigned char Version(char *, int32_t *)
{
    return 0;
}
unsigned char GetLastError(char *, int32_t *)
{
    return 0;
}
unsigned char IncompleteAttributeName(char *, int32_t *)
{
    return 0;
}
// The seventeenth and last definition. Adding ChecksumName after it would change the name that the
// test of the refusal expects in the error text.
unsigned char IncompleteMetabsAttributeName(char *, int32_t *)
{
    return 0;
}

/* The C interface of the DRAV substance library: exactly these 26 names are
 * exported, with C linkage. PLOVA loads the library at run time and resolves
 * them by name; the library's tests link against it. The header lives with
 * PLOVA's side of the interface; the library implements it.
 *
 * Conventions
 * - Texts are zero-terminated UTF-8.
 * - Booleans are one byte (unsigned char): 0 is false, anything else true;
 *   results are 0 or 1.
 * - Numbers are 32-bit signed integers, except in VanTHoffTempConversion.
 * - Buffer protocol (buffer, size): on entry *size is the capacity of buffer
 *   in bytes. When the answer with its terminating zero fits, it is copied,
 *   *size is set to the bytes used (terminating zero included) and the call
 *   answers 1. When it does not fit, nothing is copied, *size is set to the
 *   bytes needed and the call answers 0 without an error: call again with a
 *   buffer of that size.
 * - Every call except GetLastError first clears the last-error text; a call
 *   that fails answers 0 (or an empty text) and leaves the reason there.
 * - The calls about substances and model versions, the two attribute names
 *   and the windows need the library created (Create); Version,
 *   ChecksumName, VanTHoffTempConversion and the boolean calls do not.
 * - Lists are texts of items separated by ";"; an item holding a blank, a
 *   control character, a ";" or a double quote is enclosed in double quotes
 *   with inner double quotes doubled. An attribute list has one item per
 *   attribute: name "=" value. Numbers are written with the decimal separator
 *   given to Create.
 * - Compartments: 1 soil, 2 water.
 */
#pragma once

#include <stdint.h>

#if defined(DRAV_BUILDING_LIBRARY)
#define DRAV_API __attribute__((visibility("default")))
#else
#define DRAV_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Opens (creating when missing) the store drav.sqlite in the current working
 * directory. decimalSeparator: one character, neither a digit, a sign, a
 * blank, ";" nor a double quote. Fails when the library is already created. */
DRAV_API unsigned char Create(const char *decimalSeparator);
/* Closes the store and forgets the registered model versions. A host that
 * never calls it still ends cleanly: the store is closed at exit. */
DRAV_API void Destroy(void);
/* Shows the substance window (modal) and returns when the user closed it;
 * selects substanceGuid when it names a record (it may be empty). With
 * closeConfirmation closing asks first. Needs the host's QApplication. */
DRAV_API void OpenUI(const char *substanceGuid, unsigned char closeConfirmation);
/* Registers one model version as context of the required attributes:
 * "MODEL=MACRO/SHELL=ORBIK_PLOVA;1", "MODEL=PRZM/SHELL=ORBIK_PLOVA;1" or
 * "MODEL=KAVREN/SHELL=ORBIK_KAVREN;1". Answers 0 (without error) for any other text. */
DRAV_API unsigned char SetModelVersions(const char *modelVersion);
/* GUID list of all parents, ordered by code. */
DRAV_API unsigned char GetSubstancesGUIDList(char *buffer, int32_t *size);
/* Attribute list of a parent or metabolite (empty for an unknown GUID): the
 * identity items SubstanceGUID, SubstanceCode, NAME (when set), LOCKED, the
 * completeness items INCOMPLETE and INCOMPLETEMETABS, then the model
 * attributes that are set; with onlyRequired only those the registered model
 * versions require. */
DRAV_API unsigned char GetSubstanceInfoListByGUID(const char *substanceGuid, unsigned char onlyRequired,
                                                  char *buffer, int32_t *size);
/* The record's code; empty for an unknown GUID. */
DRAV_API unsigned char GetSubstanceCodeByGUID(const char *substanceGuid, char *buffer, int32_t *size);
/* GUID list of the parents and metabolites with that code (letter case ignored). */
DRAV_API unsigned char GetGUIDBySubstanceCode(const char *substanceCode, char *buffer, int32_t *size);
/* substanceCode when no record other than ownGuid (may be empty) has it,
 * otherwise the code followed by "_2", "_3", ... that no other record has. */
DRAV_API unsigned char EnsureUniqueSubstCode(const char *substanceCode, const char *ownGuid, char *buffer,
                                             int32_t *size);
/* Checksum of the record's data: its attributes, its metabolite links and
 * the data of those metabolites. Equal while nothing of it changes; empty for
 * an unknown GUID. */
DRAV_API unsigned char GetSubstanceChecksumByGUID(const char *substanceGuid, char *buffer, int32_t *size);
/* GUID list of the metabolites formed from parentGuid in the compartment,
 * in the order the links were made. */
DRAV_API unsigned char GetMetabolitesGUIDList(const char *parentGuid, int32_t compartmentId, char *buffer,
                                              int32_t *size);
/* Attribute list of the metabolite as formed from the parent in the
 * compartment: as GetSubstanceInfoListByGUID, with PARENTCODE,
 * METABOLITECODE, COMPARTMENTID and FRAPRTDAU after the completeness items;
 * empty when the parent does not form it there. */
DRAV_API unsigned char GetMetaboliteInfoListByGUID(const char *parentGuid, const char *metaboliteGuid,
                                                   int32_t compartmentId, unsigned char onlyRequired,
                                                   char *buffer, int32_t *size);
/* GUID list of all metabolites, ordered by code. */
DRAV_API unsigned char GetMetabolitesList(char *buffer, int32_t *size);
/* The library's version text. */
DRAV_API unsigned char Version(char *buffer, int32_t *size);
/* The last-error text: empty when the last call succeeded. Does not change it. */
DRAV_API unsigned char GetLastError(char *buffer, int32_t *size);
/* Name of the boolean attribute telling that a required attribute is missing. */
DRAV_API unsigned char IncompleteAttributeName(char *buffer, int32_t *size);
/* Name of the boolean attribute telling that a metabolite, at any depth, is incomplete. */
DRAV_API unsigned char IncompleteMetabsAttributeName(char *buffer, int32_t *size);
/* Name of the checksum method ("SHA-1"). */
DRAV_API unsigned char ChecksumName(char *buffer, int32_t *size);
/* Converts a property measured at fromTemperature (°C), such as a vapour
 * pressure or a solubility, to toTemperature (°C) with the van 't Hoff
 * equation and the molar enthalpy (J/mol) of the process:
 *   result = value * exp(-molarEnthalpy / R * (1/T_to - 1/T_from)).
 * Answers 0 for temperatures at or below absolute zero or a missing result. */
DRAV_API unsigned char VanTHoffTempConversion(double value, double fromTemperature, double toTemperature,
                                              double molarEnthalpy, double *result);
/* Shows (modal) what is missing or wrong for the substance and its
 * metabolites; answers 1 when nothing is. */
DRAV_API unsigned char ShowSubstanceErrorMessages(const char *substanceGuid);
/* Imports parents from a delimited file (format in drav/README.md), all or
 * nothing. The file is read and checked now and stored with the next
 * ImportMetabolites, in one transaction with it, or alone by the next call
 * that uses the store (Destroy included). fieldSeparator and
 * decimalSeparator: one character each; textQualifier: one character or
 * empty. lock: store the records locked.
 * ensure: update a record whose GUID is stored already (an error otherwise). */
DRAV_API unsigned char ImportSubstances(const char *filePath, const char *fieldSeparator,
                                        const char *decimalSeparator, const char *textQualifier,
                                        unsigned char lock, unsigned char ensure);
/* Imports metabolites and the links that form them, together with the
 * parents of an ImportSubstances call just before: both files or nothing.
 * Stored metabolites and links are updated. */
DRAV_API unsigned char ImportMetabolites(const char *filePath, const char *fieldSeparator,
                                         const char *decimalSeparator, const char *textQualifier,
                                         unsigned char lock);
/* The boolean text of value. */
DRAV_API unsigned char BooleanToStr(unsigned char value, char *buffer, int32_t *size);
/* 1 for the true text, 0 for the false text or an empty text (letter case
 * ignored); 0 with an error for any other text. */
DRAV_API unsigned char StrToBoolean(const char *text);
/* The boolean texts: "True" and "False". */
DRAV_API unsigned char BoolTrue(char *buffer, int32_t *size);
DRAV_API unsigned char BoolFalse(char *buffer, int32_t *size);

#ifdef __cplusplus
}
#endif

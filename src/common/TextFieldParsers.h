#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The two readers of a LAS file's text fields that the importers share. Both read numbers the
// same way whatever the locale ("1.5", never "1,5").

// The first run of decimal digits in the text, with no sign and no decimal point ("KB -12.5 ft"
// gives 12); 0 when the text holds no digit.
double ParseFirstNumber(std::string_view text);

// Field n (from 1) of a data line whose fields are separated by blanks, tabs and commas (several
// in a row count as one; leading blanks and tabs are skipped), read as a number. 0 when it is
// not a number or below the minimum, or when the maximum is above 0 and the value exceeds it.
double ParseColumnValue(std::string_view line, int n, double maximum, double minimum);

// The fields of a data line as ParseColumnValue counts them, into fields (cleared first):
// fields[n - 1] is field n. A reader of many columns of one line splits it once.
void SplitColumnFields(std::string_view line, std::vector<std::string_view>& fields);

// The numbers of a data line's fields as ColumnFieldNumber reads them, each into
// out[slotOfField[n]] for field n (from 1) whose slot is 0 or more, `none` where the field holds
// no number; fields from slotOfField.size() on, and slots of fields the line lacks, are left alone.
void ReadColumnNumbers(std::string_view line, std::span<const int32_t> slotOfField, double none,
                       double* out);
// The digits written after the point of the number of field n (from 1): 0 without a point, -1
// for a number in exponent form or a field that holds no number.
int FieldNumberDecimals(std::string_view line, int n);

// A field's number as ParseColumnValue reads it, unbounded; nothing when the field does not
// begin with a finite number, so that a reader can tell a 0 from a missing value.
std::optional<double> ColumnFieldNumber(std::string_view field);
// A field on its own, read and bounded as ParseColumnValue reads a field; an empty one is 0.
double ColumnFieldValue(std::string_view field, double maximum, double minimum);
// A field's number as ColumnFieldNumber read it, bounded as ColumnFieldValue bounds it.
double BoundedFieldValue(std::optional<double> number, double maximum, double minimum);

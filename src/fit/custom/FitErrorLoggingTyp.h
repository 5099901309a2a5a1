/*
 * Pairs numeric codes for failures in writing and reading FIT files with the texts that report
 * them; it holds constants only, with no logic.
 */
#pragma once

#include "platform/Text.h"

#include <QString>

namespace kelvo::fit {

/// The error codes of the FIT library with their texts.
struct FitErrorLoggingTyp
{
    static constexpr int ERROR_ENCODING_CODE = 1800000;
    // A QString can't be a compile-time constant like the codes, so inline gives the text one
    // shared definition however many source files include this header. It ends in a blank so that
    // details can follow directly.
    static inline const QString ERROR_ENCODING_DESC = u"FitEncoding: "_s;

    static constexpr int ERROR_LOGICAL_CODE = 1800001;
    static inline const QString ERROR_LOGICAL_DESC = u"FITEncoding > Logical Error: "_s;

    static constexpr int ERROR_CLOSING_FITFILE_CODE = 1800002;
    static inline const QString ERROR_CLOSING_FITFILE_DESC =
        u"FitEncoding > generateFitFile: Unable to close the File after Writing"_s;

    static constexpr int ERROR_ENCODING_VALUE_OUT_OF_RANGE_CODE = 1800003;
    static inline const QString ERROR_ENCODING_VALUE_OUT_OF_RANGE_DESC =
        u"FitEncoding > Field > Value to encode is out of its defined range: "_s;

    static constexpr int ERROR_DECODING_FITFILE_CODE = 1800003;
    static inline const QString ERROR_DECODING_FITFILE_DESC =
        u"FitDecoding > generateLogFile: Unable to create LogFile"_s;

    static constexpr int ERROR_DECODING_FITFILE_VERIFICATIONTEST_FAILED_CODE = 1800004;
    static inline const QString ERROR_DECODING_FITFILE_VERIFICATIONTEST_FAILED_DESC =
        u"FitDecoding > FIT file verification failure."_s;

    // This text, like the one before it, is a full statement with no place for details.
    static constexpr int ERROR_DECODING_FITFILE_INTEGRATIONTEST_FAILED_CODE = 1800005;
    static inline const QString ERROR_DECODING_FITFILE_INTEGRATIONTEST_FAILED_DESC =
        u"FitDecoding > FIT file integrity failure."_s;
};

}  // namespace kelvo::fit

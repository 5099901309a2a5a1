#include "fuzz/targets/FuzzTargets.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <ctime>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // A zone with summer time, whose skipped and doubled hours the devices' local times can fall into.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    qputenv("LC_ALL", "C.UTF-8");
    // Nothing catches the exception, so a failed expectation is a crash, and libFuzzer keeps the input.
    GTEST_FLAG_SET(throw_on_failure, true);
    static const QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kelvo::KELVO_FUZZ_TARGET(kelvo::FuzzInput({data, size}));
    return 0;
}

#pragma once

namespace kelvo::fit {

/// The alias numbers that the custom messages answer to beside their global numbers.
struct OrvelMesgNum
{
    static constexpr int LOG = 1980;
    static constexpr int BREAK = 1981;
    static constexpr int LAP = 1982;
    static constexpr int RECORD = 1983;
};

}  // namespace kelvo::fit

#pragma once
// A store with no tables and no records; it is ready at once.
#include "data/stores/data_base.h"

namespace Ombrel::Data {

class DataSetting : public DataBase {};

}  // namespace Ombrel::Data

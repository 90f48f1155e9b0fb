#include "Named.h"

#include "numbers.h"

Named named(const std::string &before, const std::string &name, const std::string &after)
{
    return {QString::fromStdString(scoring::cut255(before + name + after)),
            {QString::fromStdString(before).size(), QString::fromStdString(name).size()}};
}

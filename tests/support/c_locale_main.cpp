// GoogleTest main for the tests of what the tool says: numbers come out as
// the programs write them in the C locale, as plain digits, whatever the
// locale of the machine the tests run on.
#include <gtest/gtest.h>

#include <QLocale>

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

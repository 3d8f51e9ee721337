// The store tests' genealogy fixture serves these tests as well.
#include "../store/GenealogyFixture.cpp"

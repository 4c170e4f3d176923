// The amounts-in-words case table, shared by the C++ words and the
// database's kaldo.extenso, which must say the same.
#pragma once

namespace kaldo::test {

// One amount and the exact words expected for it, in UTF-8.
struct CasoExtenso {
    double valor;
    const char* texto;
};

// "e" joins the last group when it is below 100 or a round hundred: 1100 is "mil e cem", but 1101
// is "mil cento e um". "de" appears when nothing follows the millions or billions, so 1000001
// loses it. Zero cents go unsaid, and so do zero reais when there are cents.
inline const CasoExtenso kCasosExtenso[] = {
    {1, "um real"},
    {0.01, "um centavo"},
    {1.01, "um real e um centavo"},
    {21, "vinte e um reais"},
    {100, "cem reais"},
    {101, "cento e um reais"},
    {1000, "mil reais"},
    {1001, "mil e um reais"},
    {1100, "mil e cem reais"},
    {1101, "mil cento e um reais"},
    {2300, "dois mil e trezentos reais"},
    {15015, "quinze mil e quinze reais"},
    {1000000, "um milhão de reais"},
    {1000001, "um milhão e um reais"},
    {2000000000, "dois bilhões de reais"},
    {2500000.75, "dois milhões e quinhentos mil reais e setenta e cinco centavos"},
    {1234567.89, "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais e oitenta e nove centavos"},
    {3000000.10, "três milhões de reais e dez centavos"},
    {0.999, "um real"},           // rounded to cents
    {-12.5, "doze reais e cinquenta centavos"},
    {0, "zero reais"},
    {999999999999999, "novecentos e noventa e nove trilhões novecentos e noventa e nove bilhões novecentos e noventa e "
                      "nove milhões novecentos e noventa e nove mil novecentos e noventa e nove reais"},
};

} // namespace kaldo::test

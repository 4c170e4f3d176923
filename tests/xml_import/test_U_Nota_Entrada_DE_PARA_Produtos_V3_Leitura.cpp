/*
 * Runs XML text through the document reader and its tax readers and compares the plain strings
 * they return. A whole NF-e or CT-e comes from a fixture file, sometimes altered by text
 * replacement, and its root element goes to `LeDocumentoXML` with a flag that picks the NF-e
 * (true) or the CT-e (false) reading. Single tax groups are written inline, wrapped in one
 * `imposto` element and handed to the reader of that tax, which fills a struct given by the
 * caller. Values stay text, so "1025.00" and "1025" would not compare equal.
 */
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Leitura.h"
#include "incoming/xml_import/XMLDocument.h"

#include <QDomElement>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace kaldo;

namespace {

// EXPECT_TRUE records a failed open without stopping, so the caller goes on with an empty string
// and its own checks fail too; the streamed name tells which fixture it was.
QString Fixture(const char* nome) {
    QFile f(QStringLiteral(KALDO_SOURCE_DIR "/tests/xml_import/fixtures/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return QString::fromUtf8(f.readAll());
}

std::unique_ptr<TXMLDocument> Documento(const QString& texto) {
    auto x = std::make_unique<TXMLDocument>();
    x->XML() << texto;
    x->SetActive(true);
    return x;
}

// An item's tax group inside a minimal document, read as the screen reads it.
QDomElement Grupo(TXMLDocument& doc, const QString& xml) {
    // The wrapper becomes the document element, so callers reach a tax with `FilhoXML(...,
    // "ICMS")` and the like. The text is added with `<<` and nothing is cleared first: pass a
    // document that holds no text yet.
    doc.XML() << QStringLiteral("<imposto>") + xml + QStringLiteral("</imposto>");
    doc.SetActive(true);
    return doc.DocumentElement();
}

} // namespace

TEST(LeituraXmlV3, TheNFeHeaderTransportAndInstalments) {
    auto x = Documento(Fixture("nfe_400.xml"));
    const TDocumentoXML d = LeDocumentoXML(x->DocumentElement(), true);
    // The NF-e key keeps the "NFe" prefix of its Id, while the CT-e key further down comes back as
    // the bare 44 digits.
    EXPECT_EQ(d.ChaveAcessoNFe, QStringLiteral("NFe35240112345678000195550010000001231000000011"));
    // The fixture's `dhEmi` of 2024-01-15T10:20:30-03:00 is turned into day/month/year and its
    // time dropped; the instalments' due dates below keep the year-month-day form of the XML.
    EXPECT_EQ(d.DataEmissao, QStringLiteral("15/01/2024"));
    EXPECT_EQ(d.NumeroNota, QStringLiteral("123"));
    EXPECT_EQ(d.Especie, QStringLiteral("55"));
    EXPECT_EQ(d.ValorTotal, QStringLiteral("1025.00"));
    EXPECT_EQ(d.ValorIPINota, QStringLiteral("25.00"));
    EXPECT_EQ(d.CNPJEmitente, QStringLiteral("12345678000195"));
    EXPECT_EQ(d.CNPJDestinatario, QStringLiteral("11222333000181"));
    // Two volumes: the last one's weights.
    EXPECT_EQ(d.PesoBruto, QStringLiteral("22.750"));
    EXPECT_EQ(d.PesoLiquido, QStringLiteral("20.500"));
    EXPECT_EQ(d.EspVol, QStringLiteral("PALETE"));
    EXPECT_EQ(d.PlacaTransporte, QStringLiteral("ABC1D23"));
    EXPECT_EQ(d.UFTransportadora, QStringLiteral("PR"));
    // ASSERT and not EXPECT, because the lines below index into the list up to position 2.
    ASSERT_EQ(d.Parcelas.size(), 3);
    EXPECT_EQ(d.Parcelas[2].Numero, QStringLiteral("003"));
    EXPECT_EQ(d.Parcelas[2].Vencimento, QStringLiteral("2024-04-14"));
    EXPECT_EQ(d.Parcelas[0].Valor, QStringLiteral("341.66"));
    EXPECT_TRUE(d.Referenciados.isEmpty());
}

TEST(LeituraXmlV3, EdgesOfTheNFeHeader) {
    QString t = Fixture("nfe_400.xml");
    // Three volumes keep the third; no dhEmi gives "//"; an issuer with only a CPF gives the CPF.
    t.replace(QStringLiteral("</vol></transp>"),
              QStringLiteral("</vol><vol><esp>FARDO</esp><pesoL>1.000</pesoL><pesoB>1.500</pesoB></vol></transp>"));
    // The replacements match the fixture's text exactly. If the fixture is reformatted they change
    // nothing, and the expectations below fail on the unaltered values.
    t.replace(QStringLiteral("<dhEmi>2024-01-15T10:20:30-03:00</dhEmi>"), QString());
    t.replace(QStringLiteral("<emit><CNPJ>12345678000195</CNPJ>"), QStringLiteral("<emit><CPF>12345678909</CPF>"));
    auto x = Documento(t);
    const TDocumentoXML d = LeDocumentoXML(x->DocumentElement(), true);
    EXPECT_EQ(d.PesoBruto, QStringLiteral("1.500"));
    EXPECT_EQ(d.EspVol, QStringLiteral("FARDO"));
    // The two separators remain when day, month and year are all empty, so a missing date is not
    // an empty string and `isEmpty()` would not detect it.
    EXPECT_EQ(d.DataEmissao, QStringLiteral("//"));
    EXPECT_EQ(d.CNPJEmitente, QStringLiteral("12345678909"));
}

TEST(LeituraXmlV3, TheCTeHeaderInstalmentsAndReferencedDocuments) {
    auto x = Documento(Fixture("cte_300.xml"));
    TDocumentoXML d = LeDocumentoXML(x->DocumentElement(), false);
    // The Id is "CTe" followed by 44 digits, 47 characters in all, and the prefix is cut off. The
    // shorter "CTe123" used below is not cut.
    EXPECT_EQ(d.ChaveAcessoNFe, QStringLiteral("35240112345678000195570010000000451000000029"));
    EXPECT_EQ(d.DataEmissao, QStringLiteral("20/01/2024"));
    EXPECT_EQ(d.NumeroNota, QStringLiteral("45"));
    EXPECT_EQ(d.Especie, QStringLiteral("57"));
    EXPECT_EQ(d.ValorTotal, QStringLiteral("1000.00"));
    EXPECT_EQ(d.valorServico, QStringLiteral("1000.00"));
    EXPECT_EQ(d.Descontos, QStringLiteral("0"));
    EXPECT_EQ(d.UFIni, QStringLiteral("SP"));
    EXPECT_EQ(d.cMunicipioDestino, QStringLiteral("5103403"));
    EXPECT_EQ(d.PesoBruto, QStringLiteral("0"));
    EXPECT_EQ(d.PrimeiroComponente, QStringLiteral("800.00"));
    ASSERT_EQ(d.Parcelas.size(), 1);
    EXPECT_EQ(d.Parcelas[0].Valor, QStringLiteral("1000.00"));
    EXPECT_TRUE(d.Parcelas[0].TemValor);
    ASSERT_EQ(d.Referenciados.size(), 2);
    EXPECT_EQ(d.Referenciados[0].Chave, QStringLiteral("35231211222333000181550010000007771000007770"));
    EXPECT_TRUE(d.Referenciados[0].NFe);
    EXPECT_FALSE(d.Referenciados[1].NFe);
    // An Id that is not 47 characters long is kept whole; a CT-e issuer is only ever its CNPJ.
    QString t = Fixture("cte_300.xml");
    t.replace(QStringLiteral("Id=\"CTe35240112345678000195570010000000451000000029\""), QStringLiteral("Id=\"CTe123\""));
    t.replace(QStringLiteral("<emit><CNPJ>12345678000195</CNPJ>"), QStringLiteral("<emit><CPF>12345678909</CPF>"));
    x = Documento(t);
    d = LeDocumentoXML(x->DocumentElement(), false);
    EXPECT_EQ(d.ChaveAcessoNFe, QStringLiteral("CTe123"));
    // The same replacement gives the CPF "12345678909" in the NF-e reading above, but an empty
    // string here.
    EXPECT_EQ(d.CNPJEmitente, QString());
}

TEST(LeituraXmlV3, TheTaxReadersTakeTheFirstPresentGroup) {
    // The expected struct is filled by position: CST, rate, base, value, ST rate, ST base, ST
    // value, base reduction, ST base reduction. `{}` stands for an empty string, so a field added
    // in the middle of `TIcmsXML` shifts every expectation after it.
    struct Caso {
        const char* nome;
        QString xml;
        TIcmsXML esperado;
    };
    // An expected CST is the origin digit followed by the two-digit situation: `orig` 1 with `CST`
    // 30 gives "130", and `orig` 0 with 40 gives "040". A CSOSN is taken without the origin.
    const Caso casos[] = {
        {"ICMS30: the ST reduction of its own group",
         QStringLiteral("<ICMS><ICMS30><orig>1</orig><CST>30</CST><vBCST>100.00</vBCST><pRedBCST>40.00</pRedBCST>"
                        "<pICMSST>18.00</pICMSST><vICMSST>10.80</vICMSST></ICMS30></ICMS>"),
         {QStringLiteral("130"), {}, {}, {}, QStringLiteral("18.00"), QStringLiteral("100.00"), QStringLiteral("10.80"), {},
          QStringLiteral("40.00")}},
        {"SN101: the CSOSN alone, the credit as rate and value",
         QStringLiteral("<ICMS><ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>2.56</pCredSN>"
                        "<vCredICMSSN>12.80</vCredICMSSN></ICMSSN101></ICMS>"),
         {QStringLiteral("101"), QStringLiteral("2.56"), {}, QStringLiteral("12.80"), {}, {}, {}, {}, {}}},
        {"ICMS40: the relieved value",
         QStringLiteral("<ICMS><ICMS40><orig>0</orig><CST>40</CST><vICMSDeson>7.00</vICMSDeson></ICMS40></ICMS>"),
         {QStringLiteral("040"), {}, {}, QStringLiteral("7.00"), {}, {}, {}, {}, {}}},
        {"ICMS20: base reduction",
         QStringLiteral("<ICMS><ICMS20><orig>0</orig><CST>20</CST><pRedBC>33.33</pRedBC><vBC>66.67</vBC>"
                        "<pICMS>12.00</pICMS><vICMS>8.00</vICMS></ICMS20></ICMS>"),
         {QStringLiteral("020"), QStringLiteral("12.00"), QStringLiteral("66.67"), QStringLiteral("8.00"), {}, {}, {},
          QStringLiteral("33.33"), {}}},
        {"a group without its situation is passed over",
         QStringLiteral("<ICMS><ICMS00><orig>0</orig></ICMS00><ICMS60><orig>2</orig><CST>60</CST></ICMS60></ICMS>"),
         {QStringLiteral("260"), {}, {}, {}, {}, {}, {}, {}, {}}},
        {"ICMSPart is not read", QStringLiteral("<ICMS><ICMSPart><orig>0</orig><CST>10</CST></ICMSPart></ICMS>"), {}},
    };
    for (const Caso& c : casos) {
        TXMLDocument doc;
        TIcmsXML r;
        r.CST = QStringLiteral("lixo");   // the reader empties its outputs first
        // The "lixo" put in above would survive in the ICMSPart case, where no group is read, if
        // the reader did not clear its output.
        lerIcmsNFe(FilhoXML(Grupo(doc, c.xml), QStringLiteral("ICMS")), r);
        EXPECT_EQ(r.CST, c.esperado.CST) << c.nome;
        EXPECT_EQ(r.Aliquota, c.esperado.Aliquota) << c.nome;
        EXPECT_EQ(r.Base, c.esperado.Base) << c.nome;
        EXPECT_EQ(r.Valor, c.esperado.Valor) << c.nome;
        EXPECT_EQ(r.AliquotaST, c.esperado.AliquotaST) << c.nome;
        EXPECT_EQ(r.BaseST, c.esperado.BaseST) << c.nome;
        EXPECT_EQ(r.ValorST, c.esperado.ValorST) << c.nome;
        EXPECT_EQ(r.ReducaoBase, c.esperado.ReducaoBase) << c.nome;
        EXPECT_EQ(r.ReducaoBaseST, c.esperado.ReducaoBaseST) << c.nome;
    }
}

TEST(LeituraXmlV3, TheCTeIcms90AndTheOtherTaxes) {
    auto x = Documento(Fixture("cte_300.xml"));
    TIcmsXML icms;
    // `lerIcmsCTe` takes the parent of the ICMS group, here `imp` and below the `imposto` wrapper,
    // whereas `lerIcmsNFe` takes the ICMS element itself.
    lerIcmsCTe(FilhoXML(InfCteXML(x->DocumentElement()), QStringLiteral("imp")), icms);
    // ICMS90: the ST outputs carry the reduction, the base and the credit.
    EXPECT_EQ(icms.CST, QStringLiteral("90"));
    EXPECT_EQ(icms.Aliquota, QStringLiteral("12.00"));
    EXPECT_EQ(icms.Base, QStringLiteral("900.00"));
    EXPECT_EQ(icms.Valor, QStringLiteral("108.00"));
    EXPECT_EQ(icms.AliquotaST, QStringLiteral("10.00"));
    EXPECT_EQ(icms.BaseST, QStringLiteral("900.00"));
    EXPECT_EQ(icms.ValorST, QStringLiteral("5.00"));

    TXMLDocument doc;
    TTributoXML t;
    const QDomElement imposto = Grupo(
        doc, QStringLiteral("<ICMS><ICMS45><CST>41</CST></ICMS45></ICMS><IPI><IPITrib><CST>50</CST><vBC>100.00</vBC>"
                            "<pIPI>5.00</pIPI><vIPI>5.00</vIPI></IPITrib></IPI>"
                            "<PIS><PISQtde><CST>03</CST><qBCProd>10</qBCProd><vPIS>1.10</vPIS></PISQtde></PIS>"
                            "<COFINS><COFINSOutr><CST>99</CST><vBC>100.00</vBC><pCOFINS>3.00</pCOFINS>"
                            "<vCOFINS>3.00</vCOFINS></COFINSOutr></COFINS>"));
    lerIcmsCTe(imposto, icms);
    EXPECT_EQ(icms.CST, QStringLiteral("41"));
    // ICMS45 carries a situation and no amounts, and each of the three comes back as "0", hence
    // "000" when joined. The NF-e reader leaves such fields empty instead.
    EXPECT_EQ(icms.Aliquota + icms.Base + icms.Valor, QStringLiteral("000"));
    // One struct serves the IPI, PIS and COFINS readers in turn, so each has to overwrite all four
    // fields. The PIS result "03|||1.10" would show the IPI's 5.00 and 100.00 if anything were
    // left over; it also shows that the quantity `qBCProd` is not taken as a base.
    lerIpiNFe(FilhoXML(imposto, QStringLiteral("IPI")), t);
    EXPECT_EQ(t.CST + '|' + t.Aliquota + '|' + t.Base + '|' + t.Valor, QStringLiteral("50|5.00|100.00|5.00"));
    lerPisNFe(FilhoXML(imposto, QStringLiteral("PIS")), t);
    EXPECT_EQ(t.CST + '|' + t.Aliquota + '|' + t.Base + '|' + t.Valor, QStringLiteral("03|||1.10"));
    lerCofinsNFe(FilhoXML(imposto, QStringLiteral("COFINS")), t);
    EXPECT_EQ(t.CST + '|' + t.Aliquota + '|' + t.Base + '|' + t.Valor, QStringLiteral("99|3.00|100.00|3.00"));
}

// The version-2 mapping screen confirming the entry category of an NF-e 3.10
// of 500 items (half of them in the supplier's product memory), once without
// the rules (the CFOP translated, the document's numbers copied) and once with
// the incoming tax rules in force: 3 rounds each, median wall time and the
// database round trips of one look-up, headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE).
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

// Builds a 500-item document in memory, seeds a database for it, and times the category look-up
// once per tax mode. The entry date alone selects the mode, because the seeded start date of the
// automatic rules lies between the two dates used. Each round creates a screen, loads the
// document, sets the date and then the category, and measures only the category's exit handler. A
// recorded failure or a wrong row count ends the program with code 1 before that mode's figures
// are printed.
constexpr int kItens = 500;
constexpr int kRounds = 3;

QString Nfe() {
    QString det;
    // Every %1 is replaced by the same number, so item 7 has nItem 7 and code B-7. The taxes
    // follow from the value of 10.00: 12% is 1.20, 1.65% rounds to 0.17 and 7.60% is 0.76.
    for (int i = 1; i <= kItens; ++i)
        det += QStringLiteral("<det nItem=\"%1\"><prod><cProd>B-%1</cProd><xProd>ITEM %1</xProd><CFOP>6102</CFOP>"
                              "<uCom>UN</uCom><qCom>2.0000</qCom><vUnCom>5.00</vUnCom><vProd>10.00</vProd></prod>"
                              "<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>10.00</vBC><pICMS>12.00</pICMS>"
                              "<vICMS>1.20</vICMS></ICMS00></ICMS><IPI><IPINT><CST>53</CST></IPINT></IPI>"
                              "<PIS><PISAliq><CST>01</CST><vBC>10.00</vBC><pPIS>1.65</pPIS><vPIS>0.17</vPIS></PISAliq></PIS>"
                              "<COFINS><COFINSAliq><CST>01</CST><vBC>10.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>0.76</vCOFINS>"
                              "</COFINSAliq></COFINS></imposto></det>")
                   .arg(i);
    // The issuer's and the recipient's CNPJ are those of the supplier and company seeded in main.
    // The total of 5000.00 is 500 items at 10.00 and is written out, so it must follow kItens.
    return QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"3.10\"><NFe><infNFe "
                          "Id=\"NFe41231098765432000110550020000045671000045670\" versao=\"3.10\"><ide><mod>55</mod>"
                          "<serie>2</serie><nNF>4567</nNF><dhEmi>2023-10-05T09:15:00-03:00</dhEmi></ide><emit><CNPJ>"
                          "92876543000110</CNPJ></emit><dest><CNPJ>92333444000155</CNPJ></dest>") +
           det + QStringLiteral("<total><ICMSTot><vNF>5000.00</vNF></ICMSTot></total></infNFe></NFe></nfeProc>");
}

} // namespace

int main(int argc, char** argv) {
    // The 0 keeps a platform the caller has already set. It has to run before QApplication is
    // constructed, which reads the variable.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    PGconn* raw = kaldo::test::Connect();
    // Supplier codes are seeded for B-1 to B-250, the first half of the document. The translations
    // match its codes: CFOP 6102 to 2102, ICMS origin 0 with CST 00 as '000' to '090', IPI 53 as
    // '053' to '03', and PIS/COFINS '01' to '50'. The ICMS rule sets 7% where the document says
    // 12%. The configuration row is inserted only if there is none, so that the update after it
    // has a row to change.
    Exec(raw, "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, uf, cgc) VALUES (9301, 'Bancada', 'MT', "
              "'92333444000155');"
              "INSERT INTO kaldo_ven.entidade (id_entidade, nome, cpf_cnpj, uf, ativa) VALUES (9301, 'Moinho', "
              "'92876543000110', 'PR', 1);"
              "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc) VALUES (9301, 9301, "
              "'Moinho', '92876543000110');"
              "INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (9301, 'Compras');"
              "INSERT INTO kaldo_mat.material (codigo_material, nome, situacao) SELECT 930000 + g, concat('Material ', g), "
              "'D' FROM generate_series(1, 250) g;"
              "INSERT INTO kaldo_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor) "
              "SELECT 930000 + g, 9301, concat('B-', g) FROM generate_series(1, 250) g;"
              "INSERT INTO kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
              "codigo_natureza_operacao_para) VALUES (9301, 6102, 2102);"
              // The natures and situations the grid's checks accept, and the situations' translations.
              "INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) VALUES "
              "(2102, 'Compra', 'FE', 'E');"
              "INSERT INTO kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao) VALUES ('090', 'Outras');"
              "INSERT INTO kaldo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao) VALUES "
              "('03', 'Não tributada', 'E');"
              "INSERT INTO kaldo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao) VALUES "
              "('50', 'Crédito', 'E');"
              "INSERT INTO kaldo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) "
              "VALUES (9301, '000', '090');"
              "INSERT INTO kaldo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, "
              "codigo_situacao_ipi_para) VALUES (9301, '053', '03');"
              "INSERT INTO kaldo_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de, "
              "codigo_st_pis_cofins_para) VALUES (9301, '01', '50');"
              "INSERT INTO kaldo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, "
              "uf_origem, uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota) VALUES "
              "(9301, 9301, 'PR', 'MT', 2102, '090', 7);"
              "INSERT INTO kaldo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
              "codigo_situacao_tributaria, aliquota) VALUES (9301, 9301, '03', 0);"
              "INSERT INTO kaldo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, "
              "sequencial_categoria_entrada, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins) VALUES "
              "(9301, 9301, '50', 1.65, 7.6);"
              "INSERT INTO kaldo.config_kaldo (ativa_log_auditoria) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM "
              "kaldo.config_kaldo);"
              "UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = '2024-03-01'");
    bench::LigaBiblioteca();
    vcl::test::ScriptedUi ui;
    // Handed to AnotaFalhas and then read before each round and after the loop, so a recorded
    // failure stops further rounds.
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_xml_v2_linhas", falhou);
    const QString texto = Nfe();
    std::printf("version-2 mapping screen, rows of an NF-e of %d items, %d rounds\n", kItens, kRounds);
    // The rules start on 2024-03-01: an entry on 6 October 2023 falls before them and one on 5
    // March 2024 after. Both dates are later than the document's issue on 5 October 2023.
    for (const auto& [entrada, modo] : {std::pair{EncodeDate(2023, 10, 6), "category translations"},
                                        std::pair{EncodeDate(2024, 3, 5), "incoming tax rules"}}) {
        bench::Medida m;
        // Starts at zero for each mode, so rows counted in the first mode cannot satisfy the check
        // of the second.
        int linhas = 0;
        for (int i = 0; i < kRounds && !falhou; ++i) {
            auto* f = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(Application);
            f->CodigoEmpresa = 9301;
            f->UfEmpresa = QStringLiteral("MT");
            f->nEspecie = QStringLiteral("NFE");
            // The text has to be in the document before ExecutaWS, and the note's data is loaded
            // before the date and category are set.
            f->XMLDocument1->XML() << texto;
            f->ExecutaWS(QStringLiteral("NFE"));
            f->CarregaDadosNotaFiscal();
            f->edt_Data->SetDate(entrada);
            // The change handler is called by hand, and before the category is confirmed, since
            // the date decides which way the taxes are found.
            f->edt_DataPropertiesEditValueChanged(f->edt_Data);
            f->edt_CategoriaEntrada->SetText(QStringLiteral("9301"));
            // Only this look-up is timed; creating the screen and loading the XML stay outside.
            bench::Mede(m, [&] { f->edt_CategoriaEntradaExit(f->edt_CategoriaEntrada); });
            // The count is taken before Free, which ends the form and its dataset. Each round
            // overwrites it, so the check below sees the last one.
            linhas = f->RxMemoryData->RecordCount();
            f->Free();
        }
        // A partial load would give a time that looks too good, so no median is printed for it.
        if (falhou || linhas != kItens) {
            std::fprintf(stderr, "bench_xml_v2_linhas: %d of %d rows (%s)\n", linhas, kItens, modo);
            return 1;
        }
        // The cast keeps the fraction: 750 trips over 500 items give 1.50, not 1.
        std::printf("  %s: median %.1f ms, %lld database round trips (%.2f per item)\n", modo, m.Mediana(), m.viagens,
                    static_cast<double>(m.viagens) / kItens);
    }
    return 0;
}

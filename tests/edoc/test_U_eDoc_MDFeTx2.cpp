// The MDF-e tx2 text: two golden manifests (each line checked in the table
// beside its file) and the rules the technical notes switch, as tables of
// cases. KALDO_UPDATE_GOLDEN=1 rewrites the golden files.
#include "tests/edoc/MDFeFixture.h"
#include "edoc/mdfe/U_eDoc_MDFeEmpresa.h"

#include <QFile>

using namespace vcl;

namespace kaldo::test {
namespace {

// The directory macro is pasted between string literals at compile time, so it has to expand to a
// plain quoted string without a trailing slash of its own.
QString Golden(const QString& nome) { return QStringLiteral(KALDO_EDOC_GOLDEN_DIR "/") + nome; }

// Lines are joined with LF and one more LF closes the text, so a golden file ends in a newline.
// The ASSERT macros return from this helper alone: after a failed open the calling test still runs
// its remaining checks.
void CompararGolden(const QStringList& tx2, const QString& nome) {
    const QString texto = tx2.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QFile f(Golden(nome));
    // Only the presence of the variable counts, so a value of 0 rewrites the files as well. This
    // branch returns before any comparison, which means an updating run passes with whatever text
    // was generated; the changed golden files have to be read by hand.
    if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.toUtf8());
        return;
    }
    // Opened without the Text flag, as in the write above, so line ends are compared exactly as
    // they are stored. A golden file saved with CR LF would differ on each line.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), texto.toStdString()) << nome.toStdString();
}

class TextoMDFe : public MDFeTest {
protected:
    // Manifest 7001: two unloading towns, each with its own CT-e and NF-e
    // (one in FS-DA), a paper CT and a paper NF, insurance with an
    // endorsement, a contracting party and a term payment.
    void DuasCidades() {
        // The last argument is a list of SQL assignments for the manifest row. The totals are
        // typed in, not counted from the documents added below, so a document added or removed
        // there needs its total changed too: two CT-e, one paper CT, two NF-e.
        Manifesto(7001, 301, "D",
                  "total_quantidade_cte = 2, total_quantidade_ct = 1, total_quantidade_nfe = 2, "
                  "informacao_complementar = 'Carga refrigerada', veiculo2_codigo = 'R1', veiculo2_placa = 'REB2B34', "
                  "veiculo2_tara = 7000, veiculo2_capacidade_kg = 30000, veiculo2_capacidade_m3 = 90, "
                  "veiculo2_outro_proprietario = 1, veiculo2_proprietario_tipo = 'J', "
                  "veiculo2_proprietario_cpf_cnpj = '33444555000172', veiculo2_proprietario_rntrc = '7654321', "
                  "veiculo2_proprietario_nome = 'Reboques do Sul Ltda', veiculo2_proprietario_ie = 'ISENTO', "
                  "veiculo2_proprietario_uf = 'MS', veiculo2_tipo_carroceria = '02', veiculo2_uf = 'MS'");
        // The same loading town is stored twice, so the golden text also fixes what the generator
        // does with a repeated town.
        Exec("INSERT INTO kaldo_fis.mdfe_local_carregamento (id_mdfe, codigo_cidade) VALUES (7001, 1), (7001, 1)");
        Exec("INSERT INTO kaldo_fis.mdfe_uf_percurso (id_mdfe, uf) VALUES (7001, 'MS')");
        Exec("INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, chave_acesso) VALUES "
             "(801, 1, '51261211222333000181570010000008011000008011')");
        // The access keys agree with their rows. Digits 21 and 22 are the model, 55, and digit 35
        // is the form of emission: 1 in the key of 901 and 5 in that of 902, the same as
        // forma_emissao.
        Exec("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, "
             "valor_total, valor_icms, valor_st, data_emissao) VALUES "
             "(901, 1, 'A', 1, '51261211222333000181550010000009011000009011', 1000, 120, 0, TIMESTAMP '2026-12-09 10:00:00'), "
             "(902, 1, 'A', 5, '51261211222333000181550010000009025000009027', 1234.56, 100, 0, TIMESTAMP '2026-12-09 10:00:00')");
        // São Paulo: CT-e 801, NF-e 901 and a paper CT; Campinas: a CT-e key
        // the system does not hold, NF-e 902 in FS-DA and a paper NF.
        Documento(7001, 1, 2, "id_cte", "801");
        // The second argument is the kind of document (1 CT-e, 2 paper CT, 3 NF-e, 4 paper NF) and
        // the third the unloading town (2 São Paulo, 3 Campinas). The last two are column names
        // and their values, in matching order.
        Documento(7001, 3, 2, "id_nota_fiscal", "901");
        Documento(7001, 2, 2, "numero_documento, serie, data_emissao, valor", "4411, '2', TIMESTAMP '2026-12-08 00:00:00', 1500.5");
        // Only the key is given, with no id_cte, and the CNPJ inside it is not the issuing
        // company's, so the text for this CT-e has to come from the typed key.
        Documento(7001, 1, 3, "chave_acesso", "'51261299888777000166570010000005551000005552'");
        Documento(7001, 3, 3, "id_nota_fiscal", "902");
        Documento(7001, 4, 3, "cnpj, numero_documento, serie, data_emissao, valor, pin",
                  "'44555666000133', 123, '1', TIMESTAMP '2026-12-07 00:00:00', 800, '123456789'");
        Exec("INSERT INTO kaldo_fis.mdfe_lacre (id_mdfe, numero_lacre) VALUES (7001, '000123')");
        Exec("INSERT INTO kaldo_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, id_entidade, nome, cpf) VALUES "
             "(1, 7001, 600, 'João da Silva', '12345678909')");
        Exec("INSERT INTO kaldo_fis.mdfe_contratante (id_mdfe, cnpj, nome, numero_contrato, valor_contrato_global) VALUES "
             "(7001, '55666777000144', 'Frigorífico Contratante SA', 'CT-2026-9', 50000)");
        Exec("INSERT INTO kaldo_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, "
             "nome_seguradora, cnpj_seguradora, numero_apolice) VALUES (1, 7001, 4, '11222333000181', 'Seguradora Boa', "
             "'66777888000155', 'AP-778899')");
        // The second endorsement is two spaces, neither null nor empty, so a plain null test would
        // not tell it from a real number.
        Exec("INSERT INTO kaldo_fis.mdfe_seguro_averbacao (id_mdfe_seguro, numero_averbacao) VALUES (1, '00112233'), (1, '  ')");
        Exec("INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, cpf_cnpj, tipo_pessoa) VALUES "
             "(700, 'José Transportes ME', '77888999000111', 'J')");
        Exec("INSERT INTO kaldo_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_responsavel_pagamento, "
             "tipo_pagamento, valor_contrato, codigo_banco, agencia, digito_agencia, chave_pix) VALUES "
             "(1, 7001, 700, 1, 8000, 1, '1234', '5', 'pix@jose.com.br')");
        // One component has a known type and the other the unknown type 77, so the golden text
        // covers both.
        Exec("INSERT INTO kaldo_fis.mdfe_componentes_pag_frete (id_mdfe_pagamento_frete, tipo_componente, "
             "valor_componente, descricao) VALUES (1, '1', 300, 'Vale pedágio'), (1, '77', 10, 'Tipo que não existe')");
        // The later due date is inserted first, which keeps the order of insertion apart from the
        // order of the dates. The two parts add up to the contract: 4000 + 4000 = 8000.
        Exec("INSERT INTO kaldo_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_frete, data_vencimento, valor_parcela) VALUES "
             "(1, TIMESTAMP '2027-01-20 00:00:00', 4000), (1, TIMESTAMP '2027-01-10 00:00:00', 4000)");
    }
    // Manifest 7002: one town, a complete CIOT, a toll voucher and a
    // contracting party (not written), insurance without endorsements.
    void Ciot() {
        Manifesto(7002, 302, "D", "total_quantidade_nfe = 1, tipo_emitente = 1, tipo_transportador = 'TAC'");
        Exec("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso) "
             "VALUES (903, 1, 'A', 1, '51261211222333000181550010000009031000009031')");
        Documento(7002, 3, 2, "id_nota_fiscal", "903");
        // The second row has a number but a single space as the responsible CNPJ, which makes it
        // incomplete. The test expects one CIOT group from these two rows.
        Exec("INSERT INTO kaldo_fis.mdfe_ciot (id_mdfe, registro_ciot, cnpj_responsavel_ciot) VALUES "
             "(7002, '12345', '11222333000181'), (7002, '999', ' ')");
        Exec("INSERT INTO kaldo_fis.mdfe_vale_pedagio (id_mdfe, fornecedor_cnpj, responsavel_cnpj, num_comprovante, valor, "
             "tipo, combinacao_veicular) VALUES (7002, '88999000000177', '11222333000181', 'VP-1', 123.4, '01', '7'), "
             "(7002, '88999000000177', '11222333000181', 'VP-2', 10, '02', '11')");
        // This row has to exist for the test to mean anything: without it the contracting party
        // group would be absent whether or not the CIOT suppressed it.
        Exec("INSERT INTO kaldo_fis.mdfe_contratante (id_mdfe, cnpj, nome) VALUES (7002, '55666777000144', 'Contratante')");
        Exec("INSERT INTO kaldo_fis.mdfe_seguro (id_mdfe, responsavel_seguro, cnpj_responsavel, nome_seguradora, "
             "cnpj_seguradora, numero_apolice) VALUES (7002, 5, '55666777000144', 'Seguradora Dois', '66777888000155', 'AP-1')");
    }
    // Only the id is set on the manifest object; the generator fills in the rest by reference. The
    // key is copied to the fixture because the object ends with this call. If generation raises,
    // the exception passes through and chave keeps its earlier value.
    QStringList Texto(int id, double lote = 12) {
        TMDFe m;
        m.id_mdfe = id;
        Form()->gerarTx2MDFe(m, lote);
        chave = m.chave_acesso;
        return m.MDFe;
    }
    // Both marker lines are included, and when the block occurs more than once the occurrences
    // follow each other in the result. Markers must match the whole line, case included. No
    // opening line gives an empty list; a missing closing line collects everything to the end.
    static QStringList Bloco(const QStringList& tx2, const QString& abre, const QString& fecha) {
        QStringList out;
        bool dentro = false;
        for (const QString& l : tx2) {
            if (l == abre) dentro = true;
            if (dentro) out << l;
            if (l == fecha) dentro = false;
        }
        return out;
    }
    QString chave;
};

} // namespace

TEST_F(TextoMDFe, GoldenTwoUnloadingTownsEachWithItsOwnDocuments) {
    DuasCidades();
    const QStringList tx2 = Texto(7001);
    // The key comes back on the object as well as inside the text, and is compared with the one
    // the fixture builds from the same id and number.
    EXPECT_EQ(chave.toStdString(), Chave(7001, 301));
    CompararGolden(tx2, QStringLiteral("mdfe_duas_cidades.tx2"));
    // The text is kept on the manifest, lines as sent.
    EXPECT_EQ(Sql1("SELECT arquivo_tx2 FROM kaldo_fis.mdfe WHERE id_mdfe = 7001"), tx2.join("\r\n").toStdString());
}

TEST_F(TextoMDFe, GoldenCiotSuppressesTheContractingPartyAndInsuranceWithoutEndorsements) {
    Ciot();
    const QStringList tx2 = Texto(7002);
    CompararGolden(tx2, QStringLiteral("mdfe_ciot.tx2"));
    // Some markers are upper case and others lower case, as the generator writes them. A mistyped
    // marker would also give an empty block, so this check holds only while the spelling is exact.
    EXPECT_TRUE(Bloco(tx2, "INCLUIRINFCONTRATANTE", "SALVARINFCONTRATANTE").isEmpty());
    // The responsible party is translated on the way out: the stored 5 is written as 2. No
    // endorsement line may stand before the closing marker.
    EXPECT_EQ(Bloco(tx2, "incluirseg", "salvarseg"),
              (QStringList{"incluirseg", "respSeg_153=2", "CNPJ_154=55666777000144", "xSeg_156=Seguradora Dois",
                           "CNPJ_157=66777888000155", "nApol_158=AP-1", "salvarseg"}));
    // Only the complete CIOT row is written.
    EXPECT_EQ(tx2.count("INCLUIRINFCIOT"), 1);
}

TEST_F(TextoMDFe, TheStoredTextCommitsByItselfInsideAnOpenTransaction) {
    Manifesto(7090, 390);
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    db->StartTransaction();
    const QStringList tx2 = Texto(7090);
    // Another session sees it before the open transaction ends, and after it is rolled back.
    EXPECT_EQ(Sql1("SELECT arquivo_tx2 FROM kaldo_fis.mdfe WHERE id_mdfe = 7090"), tx2.join("\r\n").toStdString());
    // Rollback is called only while a transaction is still open. The text read next must have
    // survived it, which it could not if it had been written inside that transaction.
    if (db->InTransaction()) db->Rollback();
    EXPECT_EQ(Sql1("SELECT arquivo_tx2 FROM kaldo_fis.mdfe WHERE id_mdfe = 7090"), tx2.join("\r\n").toStdString());
}

TEST_F(TextoMDFe, BatchNumberAndTheHeaderKey) {
    Manifesto(7003, 303);
    const QStringList tx2 = Texto(7003, 12);
    ASSERT_GE(tx2.size(), 4);
    EXPECT_EQ(tx2.mid(0, 3), (QStringList{"incluirenviMDFe", "idLote=12", "versao=3.00"}));
    // Without towns, seals or parties the head is followed by the road group alone.
    const qsizetype fim = tx2.indexOf("salvarenviMDFe");
    // indexOf gives -1 when the line is missing, so this one check covers both a missing end of
    // the head and an end that falls within its first lines.
    ASSERT_GT(fim, 3);
    // mid returns an empty list when nothing follows, so a text cut short fails the comparison
    // without reading past the end.
    EXPECT_EQ(tx2.mid(fim + 1, 1), QStringList{"incluirRodo"});
    EXPECT_EQ(tx2.last(), "salvarRodo");
    // A manifest without a key is refused and its text is not kept.
    Manifesto(7004, 304, "D", "chave_acesso = NULL");
    TMDFe m;
    m.id_mdfe = 7004;
    try {
        Form()->gerarTx2MDFe(m, 1);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Atenção! A Chave de acesso não foi gerada corretamente!");
    }
    EXPECT_EQ(Sql1("SELECT count(*) FROM kaldo_fis.mdfe WHERE arquivo_tx2 IS NOT NULL AND id_mdfe = 7004"), "0");
    // The refusal must also leave the tag query closed, not just raise.
    EXPECT_FALSE(Form()->Q_TagsMDFe->Active());
}

// With 2021.001 in force the PIX key replaces the bank, branch and payment
// institution; without it the opposite. The toll voucher's type and the
// vehicle combination follow the same note.
TEST_F(TextoMDFe, PixRuleFollowsTechnicalNote2021001) {
    // presentes holds whole lines, value included, while ausentes holds bare tag names that may
    // not start any line.
    struct Caso {
        bool vigente;
        QStringList presentes, ausentes;
    };
    // The values also show the formatting: bank 1 is written as 001, branch 1234 with digit 5
    // becomes 12345, and combination 7 becomes 07.
    const Caso casos[] = {
        {false, {"codBanco_191=001", "codAgencia_192=12345"}, {"PIX_215", "CATEGCOMBVEIC_RODO_213", "tpValePed_rodo_212"}},
        {true, {"PIX_215=pix@jose.com.br", "CATEGCOMBVEIC_RODO_213=07", "tpValePed_rodo_212=01"},
         {"codBanco_191", "codAgencia_192", "CNPJIPEF_193"}},
    };
    for (const Caso& c : casos) {
        // Each case starts from empty tables, so id 7005 can be used again and no technical note
        // is carried over from another case.
        Exec("TRUNCATE kaldo_fis.mdfe, kaldo_fis.mdfe_pagamento_frete, kaldo_fis.mdfe_vale_pedagio, "
             "kaldo_pdv.vigencia_nota_tecnica CASCADE");
        Manifesto(7005, 305);
        // The payment row holds bank, branch, institution and PIX key together, so only the rule
        // decides which of them are written.
        Exec("INSERT INTO kaldo_fis.mdfe_pagamento_frete (id_mdfe, tipo_pagamento, valor_contrato, codigo_banco, agencia, "
             "digito_agencia, cnpj_epef, chave_pix) VALUES (7005, 0, 10, 1, '1234', '5', '99888777000166', 'pix@jose.com.br')");
        Exec("INSERT INTO kaldo_fis.mdfe_vale_pedagio (id_mdfe, valor, tipo, combinacao_veicular) VALUES (7005, 1, '01', '7')");
        if (c.vigente) NotaTecnica("2021.001", "1.01", 0);
        const QStringList tx2 = Texto(7005);
        for (const QString& l : c.presentes) EXPECT_TRUE(tx2.contains(l)) << c.vigente << " " << l.toStdString();
        for (const QString& t : c.ausentes)
            for (const QString& l : tx2) EXPECT_FALSE(l.startsWith(t + "=")) << c.vigente << " " << l.toStdString();
    }
}

TEST_F(TextoMDFe, TechnicalNoteInForceFromTodayNotFromTomorrow) {
    Manifesto(7006, 306);
    struct Caso {
        const char* nota;
        const char* versao;
        int dia;
        int esperado;
    };
    // Before 2021 counts as never in force.
    const Caso casos[] = {{"2021.002", "1.02", 0, 1}, {"2022.001", "1", 1, 0}, {"2021.001", "1.01", -3000, 0}};
    // All the notes are stored before the first lookup, so each lookup has to find its own row by
    // number and version among the others.
    for (const Caso& c : casos) NotaTecnica(c.nota, c.versao, c.dia);
    for (const Caso& c : casos)
        EXPECT_EQ(Form()->notaTecnicaVigente(QString::fromLatin1(c.nota), QString::fromLatin1(c.versao).toDouble(), 7006),
                  c.esperado)
            << c.nota;
    // The lookup with the fixed note must agree with the general one: it meets the 2021.001 row
    // dated 3000 days back and also answers 0.
    EXPECT_EQ(Form()->notaTecnica2021001Vigente(7006), 0);
}

TEST_F(TextoMDFe, CompanyAndModelOfAManifestModel58WhenItHasNone) {
    Manifesto(7007, 307, "D", "modelo_codigo_documento = NULL");
    // Starts at 0 so that the 1 expected below can only have come from the lookup.
    double empresa = 0;
    QString modelo;
    ASSERT_TRUE(buscarEmpresaModeloMDFe(7007, empresa, modelo));
    EXPECT_EQ(empresa, 1);
    EXPECT_EQ(modelo, "58");
    EXPECT_FALSE(buscarEmpresaModeloMDFe(987654, empresa, modelo));
}

} // namespace kaldo::test

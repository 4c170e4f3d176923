// The payable title record: a new title's defaults (company, billing
// location, species, an incoming invoice's title), the checks and derived
// values before a post, the delete rules and the refresh on entering edit.
#include "tests/payables/TituloPagarFixture.h"
#include "platform/ui/cxEditors.h"

#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"

#include <functional>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;
using kaldo::test::Titulo;

namespace {

// Drives the title dataset of the open form, so that its own events fill, check and store the
// record; rows written by SQL set the scene and show the outcome. A test starts a title with Novo,
// changes fields through C, and ends with Grava or Cancel, since Novo leaves the dataset in insert
// state.
class RegistroTest : public kaldo::test::TituloPagarTest {
protected:
    TDataSet* T() { return form->Q_TituloPagar; }
    TField* C(const char* c) { return T()->FieldByName(Q(c)); }
    // A new title that passes every check.
    void Novo() {
        // Append fills in the defaults first, so the values set after it win. The supplier's name
        // is set along with the code because the post refuses a title without it.
        Abre();
        T()->Append();
        C("NUMERO_TITULO")->SetAsString(Q("PG7529"));
        C("CODIGO_FORNECEDOR")->SetAsFloat(7520);
        C("RAZAO_SOCIAL_FORNECEDOR")->SetAsString(Q("Fornecedor Ativo"));
        C("DATA_VENCIMENTO")->SetAsDateTime(Date() + 10);
        C("VALOR")->SetAsFloat(250);
    }
    using TituloPagarTest::Grava;
    // Post runs the checks and keeps the row in the update cache, ApplyUpdates writes it to the
    // database and CommitUpdates clears the cache. A refused Post throws, so nothing after it
    // runs. The using line above keeps the base overload that takes a Titulo visible, which this
    // one would hide.
    void Grava() {
        T()->Post();
        form->Q_TituloPagar->ApplyUpdates();
        form->Q_TituloPagar->CommitUpdates();
    }
};

// ===================================================================== defaults

TEST_F(RegistroTest, ANewTitleTakesTheChosenOrSessionCompanyAndTheSessionsBillingLocation) {
    struct Caso {
        const char* nome;
        int escolhida;          // the company box's row
        bool semParametros;     // the session company has no finance parameters
        double empresa, local;
    };
    // With row 0 of the company box chosen, the session's 7520 takes its place. The billing
    // location comes from the session company's parameters in both of the first two cases, not
    // from the chosen company.
    const Caso casos[] = {
        {"<Todas> gives the session company", 0, false, 7520, 7521},
        {"a chosen company, the session's location", 7521, false, 7521, 7521},
        {"no parameters: the session company", 0, true, 7520, 7520},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Run(c.semParametros ? Q("UPDATE kaldo_fin.parametros SET codigo_empresa_local_tit_pagar = NULL WHERE codigo_empresa = 7520")
                            : Q("UPDATE kaldo_fin.parametros SET codigo_empresa_local_tit_pagar = 7521 WHERE codigo_empresa = 7520"));
        Abre();
        // The row has to be chosen before Append, which takes the new title's company from it.
        // Without the row the case would prove nothing, hence ASSERT.
        ASSERT_TRUE(form->Q_Empresa->Locate(Q("CODIGO_EMPRESA"), Variant(c.escolhida), TLocateOptions()));
        T()->Append();
        EXPECT_EQ(C("CODIGO_EMPRESA")->AsFloat(), c.empresa);
        EXPECT_EQ(C("CODIGO_EMPRESA_LOCAL")->AsFloat(), c.local);
        EXPECT_EQ(C("RAZAO_SOCIAL_LOCAL")->AsString(), c.local == 7520 ? Q("Pagadora Um") : Q("Pagadora Dois"));
        // Generated keys lie far above the fixed 752xxx keys of these tests, so the two do not
        // collide.
        EXPECT_GE(C("SEQUENCIAL_TITULO_PAGAR")->AsFloat(), 900000);
        EXPECT_EQ(C("ORIGEM")->AsString(), Q("D"));
        EXPECT_EQ(C("MODALIDADE_PAGAMENTO")->AsString(), Q("00"));
        EXPECT_EQ(C("TIPO_DESCONTO")->AsString(), Q("P"));
        EXPECT_EQ(C("DESC_TIPO_DESCONTO")->AsString(), Q("%"));
        EXPECT_EQ(C("CODIGO_INDICE")->AsFloat(), 1);
        EXPECT_EQ(C("DESCRICAO_INDICE")->AsString(), Q("Real"));
        // AsFloat gives 0 for a null field too, so the null check is what shows that a real 0 was
        // set.
        EXPECT_FALSE(C("MULTA")->IsNull());
        EXPECT_EQ(C("MULTA")->AsFloat(), 0);
        EXPECT_EQ(DateOf(C("DATA_EMISSAO")->AsDateTime()), Date());
        T()->Cancel();
    }
}

TEST_F(RegistroTest, TheDefaultSpeciesIsDupThenTitThenTheLowestOtherAndNoneIsRefusedOnSave) {
    struct Caso {
        const char* tira;   // species the user loses (keys)
        double chave;
        const char* codigo;
    };
    // The rows build on each other: nothing is given back between passes, so each list repeats the
    // species already lost. In the third pass 75201 and 75202 are gone and 75203 is the lowest key
    // left.
    const Caso casos[] = {
        {"", 75201, "DUP"},
        {"75201", 75202, "TIT"},
        {"75201,75202", 75203, "NFS"},
        {"75201,75202,75203,75204", 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tira);
        // An empty list would make IN (), which PostgreSQL rejects.
        if (*c.tira)
            Run(QStringLiteral("DELETE FROM kaldo_fin.especie_titulo_usuario WHERE id_especie_titulo IN (%1)").arg(Q(c.tira)));
        Novo();
        EXPECT_EQ(C("SEQUENCIAL_ESPECIE_TITULO")->AsFloat(), c.chave);
        EXPECT_EQ(C("CODIGO_ESPECIE")->AsString(), Q(c.codigo));
        if (c.chave == 0) {
            // The expected message is announced before the call that shows it. The refusal leaves
            // the dataset in insert state, so the user's entries are kept.
            ui.ExpectMessage(mtError, Q("Espécie de título não permitida para o usuário! Por favor, verifique!"));
            EXPECT_THROW(T()->Post(), EAbort);
            EXPECT_EQ(T()->State(), dsInsert);
        }
        T()->Cancel();
    }
}

TEST_F(RegistroTest, ATitleInsertedUnderTheIncomingInvoiceTakesTheInvoicesDataAndToday) {
    Run(Q("INSERT INTO kaldo_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) VALUES (7521, 75203)"));
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET sequencial_especie_titulo = NULL"));
    Run(Q("INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, sequencial_especie_titulo)"
          " VALUES (7520, 'Com espécie', 75204), (7521, 'Sem espécie', NULL)"));
    struct Caso {
        const char* nome;
        const char* fornecedor;
        int categoria, empresa;
        double especie;
        const char* codigo;
    };
    // The species is searched in three steps: category 7520 has 75204; category 7521 has none, so
    // company 7521 supplies 75203; company 7520 gets no default here, so the invoice's code TIT
    // leads to 75202. An empty codigo means that the code field is not checked.
    const Caso casos[] = {
        {"the category's species", "7520", 7520, 7521, 75204, "REC"},
        {"the company's default species", "7520", 7521, 7521, 75203, "NFS"},
        {"the invoice's species code", "NULL", 7521, 7520, 75202, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TQuery nota;
        nota.SetDatabaseName(Q("Data_Base"));
        // Constants under the invoice's column names are enough here, so no invoice row is stored.
        // The cast gives the bare NULL of the third case a numeric type, so the field is a number
        // in every case.
        nota.SQL().SetText(QStringLiteral("SELECT 75290 SEQUENCIAL_NOTA_ENTRADA, %1 CODIGO_EMPRESA, CAST(%2 AS numeric) CODIGO_FORNECEDOR,"
                                          " 7520 CODIGO_CLIENTE, CURRENT_DATE - 20 DATA_ENTRADA, 1234.5 VALOR_TOTAL, 4321 NOTA_ENTRADA,"
                                          " %3 SEQUENCIAL_CATEGORIA_ENTRADA, 'TIT' ESPECIE")
                               .arg(c.empresa)
                               .arg(Q(c.fornecedor))
                               .arg(c.categoria));
        nota.Open();
        RegistraNotaEntradaDetalhe(&nota);
        Abre();
        T()->Append();
        EXPECT_EQ(C("ORIGEM")->AsString(), Q("M"));
        EXPECT_EQ(C("SEQUENCIAL_NOTA_ENTRADA")->AsFloat(), 75290);
        EXPECT_EQ(C("CODIGO_EMPRESA")->AsFloat(), c.empresa);
        EXPECT_DOUBLE_EQ(C("VALOR")->AsFloat(), 1234.5);
        EXPECT_EQ(C("NUMERO_TITULO")->AsString(), Q("4321"));
        EXPECT_EQ(C("NUMERO_TITULO_BANCO")->AsString(), Q("4321"));
        EXPECT_EQ(C("SEQUENCIAL_ESPECIE_TITULO")->AsFloat(), c.especie);
        if (*c.codigo) {
            EXPECT_EQ(C("CODIGO_ESPECIE")->AsString(), Q(c.codigo));
        }
        if (QLatin1String(c.fornecedor) == QLatin1String("NULL")) {
            EXPECT_TRUE(C("CODIGO_FORNECEDOR")->IsNull());
            EXPECT_EQ(C("CODIGO_CLIENTE")->AsFloat(), 7520);
        } else {
            EXPECT_EQ(C("CODIGO_FORNECEDOR")->AsFloat(), 7520);
            EXPECT_EQ(C("RAZAO_SOCIAL_FORNECEDOR")->AsString(), Q("Fornecedor Ativo"));
        }
        EXPECT_EQ(DateOf(C("DATA_EMISSAO")->AsDateTime()), Date());
        T()->Cancel();
        // nota ends with this pass, so its registration is withdrawn first; otherwise a pointer to
        // a destroyed query would remain.
        RegistraNotaEntradaDetalhe(nullptr);
    }
    Run(Q("DELETE FROM kaldo_mat.categoria_nota_entrada WHERE sequencial_categoria_entrada IN (7520, 7521)"));
    Run(Q("DELETE FROM kaldo_mat.parametro_materiais WHERE codigo_empresa = 7521"));
}

// A customer's title (an incoming return invoice without supplier) keeps
// its payee when stored.
TEST_F(RegistroTest, ACustomersTitleIsStoredWithItsCustomer) {
    Novo();
    C("CODIGO_FORNECEDOR")->Clear();
    C("CODIGO_CLIENTE")->SetAsFloat(7520);
    // The key was already given by Append, so it can be read before the row is stored. Format f
    // without decimals writes it below as plain digits, never with an exponent.
    const double chave = C("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
    Grava();
    // Joining with || turns the whole text null if one part is null, so the match also shows that
    // all three are stored. The bank number, which Novo does not set, is stored as a dot.
    EXPECT_EQ(Um(QStringLiteral("SELECT codigo_cliente || ':' || numero_titulo_banco || ':' || multa FROM kaldo_fin.titulo_pagar"
                                " WHERE sequencial_titulo_pagar = %1").arg(chave, 0, 'f', 0)),
              "7520:.:0");
    EXPECT_EQ(Um(QStringLiteral("SELECT kaldo_fin.descricao_titulo(%1)").arg(chave, 0, 'f', 0)), "Cliente Devolvendo");
}

// ===================================================================== before post

TEST_F(RegistroTest, BeforePostRefusesWhatTheRecordForbidsAndDerivesTheRest) {
    // Contract 7520 belongs to supplier 7523, while Novo's title has supplier 7520; contract 7521
    // is of another kind and has no supplier.
    Run(Q("INSERT INTO kaldo_fin.tipo_contrato (id_tipo_contrato, tipo) VALUES (7520, 'FO'), (7521, 'XX')"));
    Run(Q("INSERT INTO kaldo_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor) VALUES (7520, 7520, 7523), (7521, 7521, NULL)"));
    // The enrolment reaches its company through series and course: 7520 leads to company 7521,
    // while the title is of company 7520.
    Run(Q("INSERT INTO kaldo_acad.curso (id_curso, codigo_empresa) VALUES (7520, 7521)"));
    Run(Q("INSERT INTO kaldo_acad.serie (id_serie, id_curso) VALUES (7520, 7520)"));
    Run(Q("INSERT INTO kaldo_acad.matricula (id_matricula, id_serie, id_pessoa_contratante) VALUES (7520, 7520, 1)"));
    Run(Q("INSERT INTO kaldo_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5)"));
    // Only an occurrence with atualiza_titulo 1 counts toward the abatement: 25 + 15 = 40, and the
    // 99 under 7521 is left out.
    Run(Q("INSERT INTO kaldo_fin.ocorrencia_pagar (id_ocorrencia_pagar, tipo_complemento, campo_modificacao, tipo_modificacao,"
          " atualiza_titulo) VALUES (7520, 'N', 'A', 'A', 1), (7521, 'N', 'A', 'A', 0)"));
    // Distribution lines of the title: a stand-in query with one row or none.
    TQuery linhas;
    linhas.SetDatabaseName(Q("Data_Base"));
    TF_Titulo_Pagar_Detalhe* d = F_Titulo_Pagar_Detalhe;
    // Each case alters a valid title through muda. A null mensagem means that it must save, after
    // which confere, if set, looks at the result; otherwise the post must be refused with a
    // message.
    struct Caso {
        const char* nome;
        std::function<void(TDataSet*)> muda;
        TMsgDlgType tipo;
        const char* mensagem;   // null: saved
        bool caixa = false;     // the message box of the emission window
        std::function<void()> confere = nullptr;
        bool comLinhas = false;
    };
    auto abat = [this](double esperado) { return [this, esperado] { EXPECT_DOUBLE_EQ(C("ABATIMENTO")->AsFloat(), esperado); }; };
    const Caso casos[] = {
        {"abatement follows its occurrences (40)",
         [this](TDataSet* t) {
             // The typed 100 is replaced on post. The occurrences are stored under the key of a
             // title not yet in the database, and one arg call fills all three %1.
             t->FieldByName(Q("ABATIMENTO"))->SetAsFloat(100);
             Run(QStringLiteral("INSERT INTO kaldo_fin.historico_ocorrencia (sequencial_titulo_pagar, id_ocorrencia_pagar, complemento)"
                                " VALUES (%1, 7520, '25'), (%1, 7520, '15'), (%1, 7521, '99')")
                     .arg(t->FieldByName(Q("SEQUENCIAL_TITULO_PAGAR"))->AsFloat(), 0, 'f', 0));
         },
         mtInformation, nullptr, false, abat(40)},
        {"abatement without occurrences is 0", [](TDataSet* t) { t->FieldByName(Q("ABATIMENTO"))->SetAsFloat(100); },
         mtInformation, nullptr, false, abat(0)},
        {"due date past the limit with distribution lines",
         [](TDataSet* t) {
             // 31 days is one past the limit. This case and the next differ only in the
             // distribution lines, so the limit is shown to depend on them.
             t->FieldByName(Q("CODIGO_EMPRESA_LOCAL"))->SetAsFloat(7520);
             t->FieldByName(Q("DATA_VENCIMENTO"))->SetAsDateTime(Date() + 31);
         },
         mtInformation, "Data vencimento maior que 30 dias!", false, nullptr, true},
        {"the same due date without lines saves",
         [](TDataSet* t) {
             t->FieldByName(Q("CODIGO_EMPRESA_LOCAL"))->SetAsFloat(7520);
             t->FieldByName(Q("DATA_VENCIMENTO"))->SetAsDateTime(Date() + 31);
         },
         mtInformation, nullptr},
        {"emission 5 days ago saves", [](TDataSet* t) { t->FieldByName(Q("DATA_EMISSAO"))->SetAsDateTime(Date() - 5); },
         mtInformation, nullptr, false, [d] { EXPECT_FALSE(d->DBDateEdit1->Enabled()); }},
        {"emission 6 days ago", [](TDataSet* t) { t->FieldByName(Q("DATA_EMISSAO"))->SetAsDateTime(Date() - 6); }, mtWarning,
         "window", true},
        {"emission tomorrow", [](TDataSet* t) { t->FieldByName(Q("DATA_EMISSAO"))->SetAsDateTime(Date() + 1); }, mtWarning,
         "window", true},
        {"no supplier name", [](TDataSet* t) { t->FieldByName(Q("RAZAO_SOCIAL_FORNECEDOR"))->Clear(); }, mtError,
         "Fornecedor inexistente ou inativo!"},
        {"inactive supplier", [](TDataSet* t) { t->FieldByName(Q("CODIGO_FORNECEDOR"))->SetAsFloat(7521); }, mtError,
         "ATENÇÃO: Este fornecedor está inativo !"},
        {"supplier of an inactive entity", [](TDataSet* t) { t->FieldByName(Q("CODIGO_FORNECEDOR"))->SetAsFloat(7522); }, mtError,
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"contract origin without contract", [](TDataSet* t) { t->FieldByName(Q("ORIGEM"))->SetAsString(Q("T")); }, mtWarning,
         "É necessário informar o contrato !"},
        {"another supplier's contract",
         [](TDataSet* t) {
             t->FieldByName(Q("ORIGEM"))->SetAsString(Q("T"));
             t->FieldByName(Q("ID_CONTRATO"))->SetAsFloat(7520);
         },
         mtWarning, "Este contrato não pertence a este fornecedor !"},
        {"a contract of a kind not offered",
         [](TDataSet* t) {
             t->FieldByName(Q("ORIGEM"))->SetAsString(Q("T"));
             t->FieldByName(Q("ID_CONTRATO"))->SetAsFloat(7521);
         },
         mtWarning, "Este contrato não pertence a este fornecedor !"},
        {"an enrolment of another company",
         [](TDataSet* t) {
             t->FieldByName(Q("ORIGEM"))->SetAsString(Q("C"));
             t->FieldByName(Q("DOCUMENTO"))->SetAsString(Q("7520"));
         },
         mtError, "A matrícula informada não pertence a mesma empresa do título!"},
        {"forbidden company", [](TDataSet* t) { t->FieldByName(Q("CODIGO_EMPRESA"))->SetAsFloat(7522); }, mtError,
         "Empresa não permitida para este usuário! "},
        {"forbidden billing location", [](TDataSet* t) { t->FieldByName(Q("CODIGO_EMPRESA_LOCAL"))->SetAsFloat(7522); }, mtError,
         "Local de Cobrança não permitido para este usuário! "},
        {"discount without its date", [](TDataSet* t) { t->FieldByName(Q("DESCONTO"))->SetAsFloat(10); }, mtError,
         "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!"},
        {"discount type $ stores V",
         [](TDataSet* t) {
             // The date goes with the discount, as a discount without one is refused. The shown $
             // has to be stored as V, just as % goes with P.
             t->FieldByName(Q("DESC_TIPO_DESCONTO"))->SetAsString(Q("$"));
             t->FieldByName(Q("DESCONTO"))->SetAsFloat(10);
             t->FieldByName(Q("DATA_DESCONTO"))->SetAsDateTime(Date() + 2);
         },
         mtInformation, nullptr, false, [this] { EXPECT_EQ(C("TIPO_DESCONTO")->AsString(), Q("V")); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Novo();
        linhas.Close();
        // WHERE false gives an open query with no rows, so a title without lines is tested without
        // a missing dataset. The query is closed first to take its new text.
        linhas.SQL().SetText(c.comLinhas ? Q("SELECT 1 LINHA") : Q("SELECT 1 LINHA WHERE false"));
        linhas.Open();
        d->Q_Custo_Titulo_Pagar = &linhas;
        c.muda(T());
        if (!c.mensagem) {
            EXPECT_NO_THROW(Grava());
            if (c.confere) c.confere();
            // Counted in the database, because a row that only reached the update cache would
            // still show in the dataset.
            EXPECT_EQ(Um(QStringLiteral("SELECT count(*) FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                             .arg(C("SEQUENCIAL_TITULO_PAGAR")->AsFloat(), 0, 'f', 0)),
                      "1");
        } else {
            if (c.caixa) {
                // The window runs from five days back to today, both included: with the parameter
                // at 5, day -5 saves while day -6 and tomorrow are refused. The text of mensagem
                // is not compared for these cases; it only has to be non-null.
                const QString janela = Q("Data de Emissão não permitida!\r Informe uma data entre ") +
                                       FormatDateTime(Q("dd/mm/yyyy"), Date() - 5) + Q(" e ") + FormatDateTime(Q("dd/mm/yyyy"), Date());
                ui.ExpectMessageBox(janela, Q("Atenção"));
            } else {
                ui.ExpectMessage(c.tipo, Q(c.mensagem));
            }
            EXPECT_THROW(T()->Post(), EAbort);
            EXPECT_EQ(T()->State(), dsInsert);
            T()->Cancel();
        }
        // linhas is a local query, so the detail form must not keep its address after the test.
        d->Q_Custo_Titulo_Pagar = nullptr;
        // A save leaves this editor disabled, as the five day case checks, so it is enabled again
        // for the next pass.
        d->DBDateEdit1->SetEnabled(true);
    }
}

TEST_F(RegistroTest, AnExistingTitleIsNotHeldToTheEmissionWindowAndItsPayeeFollowsTheApprovalState) {
    // The same five day window as for new titles; the emission date set below, 30 days back, lies
    // well outside it.
    Run(Q("INSERT INTO kaldo_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5)"));
    // Ties supplier 7523 to payee 7524. A saved change of payee has to pick up this account, 7520,
    // on the title.
    Run(Q("INSERT INTO kaldo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido,"
          " codigo_banco) VALUES (7520, 7523, 7524, 341)"));
    struct Caso {
        const char* situacao;
        const char* mensagem;
    };
    // Of the three states tried, only A locks the payee.
    const Caso casos[] = {
        {"V", nullptr},
        {"N", nullptr},
        {"A", "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!"},
    };
    int chave = 752100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        Titulo t{++chave};
        t.situacao = c.situacao;
        t.fornecedor = 7523;
        Grava(t);
        Run(QStringLiteral("UPDATE kaldo_fin.titulo_pagar SET data_emissao = CURRENT_DATE - 30 WHERE sequencial_titulo_pagar = %1").arg(chave));
        Abre(chave);
        ASSERT_EQ(Chaves(), std::to_string(chave));
        T()->Edit();
        C("CODIGO_FAVORECIDO")->SetAsFloat(7524);
        if (c.mensagem) {
            ui.ExpectMessage(mtError, Q(c.mensagem));
            EXPECT_THROW(T()->Post(), EAbort);
            T()->Cancel();
            continue;
        }
        EXPECT_NO_THROW(Grava());
        EXPECT_EQ(Um(QStringLiteral("SELECT id_conta_corrente_entidade FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                         .arg(chave)),
                  "7520");
    }
}

// ===================================================================== edit and delete

TEST_F(RegistroTest, EnteringEditShowsTheDueDateAndApprovalChangedElsewhere) {
    Grava(Titulo{752200});
    Abre(752200);
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET data_vencimento = CURRENT_DATE + 40, situacao_aprovacao = 'V'"
          " WHERE sequencial_titulo_pagar = 752200"));
    // Still the due date loaded at opening, which proves that the later value comes from Edit and
    // not from an earlier refresh.
    EXPECT_EQ(DateOf(C("DATA_VENCIMENTO")->AsDateTime()), Date() + 10);
    T()->Edit();
    EXPECT_EQ(DateOf(C("DATA_VENCIMENTO")->AsDateTime()), Date() + 40);
    EXPECT_EQ(C("SITUACAO_APROVACAO")->AsString(), Q("V"));
    EXPECT_EQ(C("SITUACAO")->AsString(), Q("Vistado"));
    T()->Cancel();
}

TEST_F(RegistroTest, TheDeleteMatrixOfOriginHolderApprovalSwitchAndEvents) {
    const char* const kOrigem = "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e "
                                "Conversão por suas respectivas Telas!";
    struct Caso {
        const char* origem;
        const char* v_origem;
        int aprovacao;          // APROVACAO_PAGAMENTO
        const char* eventos;    // approval events of the title
        const char* mensagem;   // null: deleted
    };
    // Origins M, T, A and O are refused under v_origem T, the last three even with the approval
    // switch at 0, while M under O gets past that rule but not past the approval events. With the
    // switch at 1 an A outweighs V, and V outweighs R; at 0 the events are ignored, so AVR is
    // deleted.
    const Caso casos[] = {
        {"M", "T", 1, "", kOrigem},
        {"T", "T", 0, "", kOrigem},
        {"A", "T", 0, "", kOrigem},
        {"O", "T", 0, "", kOrigem},
        {"M", "O", 0, "", nullptr},
        {"D", "T", 1, "", nullptr},
        {"P", "T", 1, "A", "Atenção! Não é permitido excluir um título já aprovado!"},
        {"D", "T", 1, "AV", "Atenção! Não é permitido excluir um título já aprovado!"},
        {"D", "T", 1, "V", "Atenção! Não é permitido excluir um título já vistado!"},
        {"D", "T", 1, "VR", "Atenção! Não é permitido excluir um título já vistado!"},
        {"D", "T", 1, "R", "Atenção! Não é permitido excluir um título reprovado!"},
        {"M", "O", 1, "R", "Atenção! Não é permitido excluir um título reprovado!"},
        {"D", "T", 0, "AVR", nullptr},
    };
    int chave = 752300;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + "/" + c.v_origem + "/" + std::to_string(c.aprovacao) + "/" + c.eventos);
        Titulo t{++chave};
        t.origem = c.origem;
        Grava(t);
        for (const char* e = c.eventos; *e; ++e)
            Run(QStringLiteral("INSERT INTO kaldo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data)"
                               " VALUES (%1, '%2', 'OUTRO', LOCALTIMESTAMP(0))").arg(chave).arg(QLatin1Char(*e)));
        // There is no WHERE: the switch is set for the whole configuration, anew in each pass.
        Run(QStringLiteral("UPDATE kaldo.config_kaldo SET aprovacao_pagamento = %1").arg(c.aprovacao));
        form->v_origem = Q(c.v_origem);
        Abre(chave);
        ASSERT_EQ(Chaves(), std::to_string(chave));
        if (c.mensagem) {
            ui.ExpectMessage(mtInformation, Q(c.mensagem));
            EXPECT_THROW(T()->Delete(), EAbort);
        } else {
            T()->Delete();
            form->Q_TituloPagar->ApplyUpdates();
            form->Q_TituloPagar->CommitUpdates();
        }
        EXPECT_EQ(Um(QStringLiteral("SELECT count(*) FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(chave)),
                  c.mensagem ? "1" : "0");
    }
}

// The stored columns of one title, read back after an insert and a modify:
// dates truncated, nulls stored as 0 or ".", the fixed columns kept.
TEST_F(RegistroTest, TheUpdateObjectTruncatesDatesAndStoresNullsAsZeroOrDot) {
    Novo();
    C("DATA_VENCIMENTO")->SetAsDateTime(Date() + 10 + 0.5);
    // Cleared on purpose: a new title starts with MULTA at 0, which would hide how nulls are
    // stored.
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "DESCONTO_DIARIO", "JUROS_MULTA", "JUROS_MORA", "VALOR_JUROS"})
        C(c)->Clear();
    C("NUMERO_TITULO_BANCO")->Clear();
    C("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(75299);
    const double chave = C("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
    Grava();
    // concat_ws leaves out nulls without their separator, so a column stored as null would shorten
    // the text and fail the comparison.
    const QString linha = QStringLiteral(
        "SELECT concat_ws('|', to_char(data_vencimento, 'HH24:MI'), multa, mora_diaria, despesas, desconto_diario, juros_multa,"
        " juros_mora, valor_juros, numero_titulo_banco, valor_documento, sequencial_nota_entrada, usuario_criacao = upper(session_user),"
        " valor_fechamento_cambio) FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(chave, 0, 'f', 0);
    EXPECT_EQ(Um(linha), "00:00|0|0|0|0|0|0|0|.|0|75299|t|0");
    Abre(chave);
    T()->Edit();
    C("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(1);
    C("VALOR_FECHAMENTO_CAMBIO")->Clear();
    C("NUMERO_TITULO")->SetAsString(Q("PG7529-B"));
    Grava();
    // The same text as before the edit: the invoice key stays 75299 although 1 was set, and the
    // cleared VALOR_FECHAMENTO_CAMBIO is stored as 0. The new title number below shows that the
    // update did run, as an update that did nothing would pass this check.
    EXPECT_EQ(Um(linha), "00:00|0|0|0|0|0|0|0|.|0|75299|t|0");
    EXPECT_EQ(Um(QStringLiteral("SELECT numero_titulo FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(chave, 0, 'f', 0)),
              "PG7529-B");
}

// Under replication a posted title's company is locked on the detail, its
// look-up too.
TEST_F(RegistroTest, APostUnderReplicationLocksTheCompanyAndItsLookUp) {
    Run(Q("UPDATE kaldo.config_kaldo SET utiliza_replicacao_dados = '1'"));
    TF_Titulo_Pagar_Detalhe* d = F_Titulo_Pagar_Detalhe;
    Novo();
    // Enabled beforehand, so that the disabled state found later is due to the post.
    d->b_Empresa->SetEnabled(true);
    // Only Post is called: the lock must follow from it without the row being written, and
    // CancelUpdates then drops the row from the cache.
    T()->Post();
    EXPECT_TRUE(d->DBEdit20->ReadOnly());
    EXPECT_EQ(d->DBEdit20->Color(), clBtnFace);
    EXPECT_FALSE(d->b_Empresa->Enabled());
    T()->CancelUpdates();
    Run(Q("UPDATE kaldo.config_kaldo SET utiliza_replicacao_dados = '0'"));
}

// The package's values: settled, open and updated amounts of one title.
TEST_F(RegistroTest, ThePackageGivesSettledOpenAndUpdatedValues) {
    Titulo t{752400};
    t.vencimento = -10;
    t.valor = 1000;
    Grava(t);
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET abatimento = 50, multa = 20, mora_diaria = 1.5, taxa_boleto = 3"
          " WHERE sequencial_titulo_pagar = 752400"));
    // Three payments tell the dates apart: 300 five days ago, 100 paid four days ago and reversed
    // two days ago, and 77 dated five days ahead.
    Run(Q("INSERT INTO kaldo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data, valor, data_estorno) VALUES"
          " (752401, 752400, CURRENT_DATE - 5, 300, NULL), (752402, 752400, CURRENT_DATE - 4, 100, CURRENT_DATE - 2),"
          " (752403, 752400, CURRENT_DATE + 5, 77, NULL)"));
    auto v = [this](const char* f) {
        return Um(QStringLiteral("SELECT round(kaldo_fin_pkg_titulo_pagar.%1, 2)").arg(Q(f)));
    };
    EXPECT_EQ(v("valor_liquidado(752400, CAST(CURRENT_DATE AS timestamp))"), "300");
    // Three days ago the 100 was paid and not yet reversed, so 300 + 100 = 400.
    EXPECT_EQ(v("valor_liquidado(752400, CAST(CURRENT_DATE - 3 AS timestamp))"), "400");
    // 1000 - 50 abatement - 300 settled = 650.
    EXPECT_EQ(v("valor_aberto(752400, CAST(CURRENT_DATE AS timestamp))"), "650");
    // 650 open + 20 fine + 10 days x 1,50 + 3 fee; a Monday-after-weekend
    // shift cannot apply ten days late.
    EXPECT_EQ(v("valor_atualizado(752400, CAST(CURRENT_DATE AS timestamp))"), "688");
    // Without a date the future payment counts and the reversed one does not: 300 + 77.
    EXPECT_EQ(v("valor_pago(752400)"), "377");
    // Once data_baixa is set, the open and updated values are 0, although 650 had not been paid.
    // The first call leaves out the date.
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET data_baixa = CURRENT_DATE WHERE sequencial_titulo_pagar = 752400"));
    EXPECT_EQ(v("valor_aberto(752400)"), "0");
    EXPECT_EQ(v("valor_atualizado(752400, CAST(CURRENT_DATE AS timestamp))"), "0");
}

} // namespace

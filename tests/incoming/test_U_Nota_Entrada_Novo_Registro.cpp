// The header record's checks: every refusal of the chain before a save with
// its text and dialog, the producer series, the duplicate question, the key
// check, the complement chain, the issued number under the tables' lock, the
// reception date, the work after the post and the refusal before a delete.
// The notes are the demo's of company 1360; 136011 is a valid typed purchase.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ui.h"
#include "tests/incoming/NotaEntradaFixture.h"

#include <functional>
#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

namespace {

// Shared base of the cases here. A test puts a note in edit with Edita, changes fields through C
// or tables through Sql, queues the dialogs it expects in ui, and then calls Grava. The members a
// preparation needs are public because it gets a plain Registro& and could not reach protected
// ones through it.
class Registro : public kaldo::test::ListaNotas {
protected:
    // The pointers are read after the base setup and Mostra, because both come from objects those
    // two steps have to provide: the global detail screen and the list form's query.
    void SetUp() override {
        ListaNotas::SetUp();
        Mostra();
        d = F_Nota_Entrada_Detalhe_Novo;
        n = form->Q_Nota_Entrada;
    }
    // A failed expectation can leave the note in edit or insert, so the pending change is dropped
    // before the base class takes the form down. The null test covers a setup that stopped before
    // n was assigned.
    void TearDown() override {
        if (n && (n->State() == dsEdit || n->State() == dsInsert)) n->Cancel();
        ListaNotas::TearDown();
    }
    // The note in edit, as the detail screen holds it.
    void Edita(int chave) {
        // The query is closed first because new parameter values count from the next Open. The
        // date filter is lifted and the eight status flags are all set to S, so a note is found by
        // its key whatever its status or date. Exactly one row must come back.
        n->Close();
        n->ParamByName(Q("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(chave);
        n->ParamByName(Q("ELIMINAR_FILTRO_DATA")).SetAsInteger(1);
        for (const char* p : {"ABERTA", "ADVERTENCIA", "DIVERGENTE", "CANCELADA", "DENEGADA", "FECHADA", "AG_ANALISE", "ANALISADO"})
            n->ParamByName(Q(p)).SetAsString(Q("S"));
        n->Open();
        ASSERT_EQ(n->RecordCount(), 1) << chave;
        // Supplier or client mode follows the row's DEVOLUCAO, so this has to come after Open.
        // MainTable must point at the query before a save, and Edit comes last so that the caller
        // can assign fields at once.
        d->HabilitaFornecedorOuCliente(n->FieldByName(Q("DEVOLUCAO"))->AsInteger());
        d->MainTable = n;
        n->Edit();
    }
public:
    // What a case's preparation reaches.
    TField* C(const char* nome) { return n->FieldByName(Q(nome)); }
    // Changes made here after Edita reach the tables but not the row already read. The cases use
    // that to make a supplier or category change behind the open note.
    void Sql(const QString& sql) { Run(sql); }
    // The configuration as a new show reads it.
    void ReabreConfiguracao() { form->Q_ConfigKaldo->Close(); }

protected:
    // The save as the detail screen runs it; true when it went through.
    bool Grava() {
        // A refused save ends in EAbort, which becomes false here. Other exceptions pass through
        // and fail the test, so false always means a deliberate stop and not, say, a database
        // error.
        try {
            d->Grava();
            return true;
        } catch (const EAbort&) {
            return false;
        }
    }
public:
    TF_Nota_Entrada_Detalhe_Novo* d = nullptr;
    TQuery* n = nullptr;
};

// The three ways a refusal is shown: Erro is a message of type mtError, Aviso one of type
// mtWarning, and Advertencia a message box with its own title. A case fails if the right text
// comes in the wrong kind of dialog.
enum class Dialogo { Erro, Aviso, Advertencia };

// One row of the refusal table. The preparation runs when the note is already in edit, so it may
// assign fields directly as well as change tables or flags of the screen. The name starts with the
// number of the step that must refuse and shows up in the trace of a failure.
struct Recusa {
    const char* nome;
    int nota;
    std::function<void(Registro&)> prepara;
    Dialogo dialogo;
    const char* texto;
    const char* desfaz;   // SQL run after the case, or null
};

// Adds nothing to the fixture; it gives the table test a suite name of its own, so it can be run
// apart from the other cases.
class Recusas : public Registro {};

} // namespace

TEST_F(Recusas, EveryStepRefusesWithItsTextAndDialogAndLeavesTheRowInEdit) {
    // Rows some cases need: a carrier and a requester of an inactive entity,
    // a state without its authority code, a second cost object.
    Run(Q("INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome) VALUES (136903, 0, 'Inativa')"));
    // The carrier and the requester both hang on entity 136903, which is inserted as inactive.
    // Their two cases therefore have no entity to switch off and need no undo statement.
    Run(Q("INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) VALUES (136901, 'Transp', 136903)"));
    Run(Q("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, nome, id_entidade) VALUES ('SOLIC136', 136901, 'Solicitante', 136903)"));
    // The state may or may not be there already. The insert gives way to an existing row and the
    // update then clears the code in either case, so case 10.3 for RJ finds a known state without
    // an authority code.
    Run(Q("INSERT INTO kaldo_mat.estado (uf, nome) VALUES ('RJ', 'Rio de Janeiro') ON CONFLICT (uf) DO NOTHING"));
    Run(Q("UPDATE kaldo_mat.estado SET codigo_orgao_sefaz = NULL WHERE uf = 'RJ'"));
    // Two commitments, one active and one not. The accounts inserted next carry the same numbers
    // as text in conta, so 13690 leads to an active account with cost objects and 13691 to the
    // inactive one that step 16 must refuse.
    Run(Q("INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES (13690, 'Compras', 1, 1), "
          "(13691, 'Inativa', 0, 1)"));
    Run(Q("INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) "
          "VALUES (136901, 1360, '13690', 'Compras', 1), (136902, 1360, '13691', 'Inativa', 0)"));
    Run(Q("INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (136901, 'Produção', 1), "
          "(136902, 'Administração', 1), (136903, 'Vendas', 1)"));
    // Account 136901 admits cost objects 136901 and 136902. The third object, 136903, exists and
    // is active but has no link, so it is refused for the missing link and not for being unknown.
    Run(Q("INSERT INTO kaldo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES (136901, 136901), "
          "(136901, 136902)"));
    Run(Q("INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada, "
          "id_modelo_documento_efd, devolucao, nota_complemento) VALUES (136906, 'Complemento de Devolução', 'S', 136055, 1, 1)"));
    // Builds a preparation that changes category 136001, the one the loop restores. Only the
    // pointer to the SET text is captured, which is enough because string literals live as long as
    // the program. Cases that need more than the category call the returned function with r and go
    // on from there.
    auto categoria = [](const char* set) {
        return [set](Registro& r) {
            r.Sql(Q("UPDATE kaldo_mat.categoria_nota_entrada SET %1 WHERE sequencial_categoria_entrada = 136001").arg(Q(set)));
        };
    };
    // Resets in one statement the six columns the cases switch on category 136001. A new case that
    // changes another column of it has to add that column here, or the change would leak into the
    // cases after it.
    const char* restauraCategoria =
        "UPDATE kaldo_mat.categoria_nota_entrada SET atualiza_estoque_entrada = 'S', solicita_numero_recepcao = 0, "
        "validar_emissao_ordem_compra = 0, exige_ordem_compra_animais = 0, utiliza_permissao_usuario = 0, "
        "possui_recepcao_fisica = 0 WHERE sequencial_categoria_entrada = 136001";
    // Steps are listed in the order the save runs them. A case reaches its own step only if the
    // note passes the earlier ones, so a preparation breaks one thing and fills in whatever the
    // steps before it would ask for. The texts are compared as written, with their spelling,
    // trailing spaces and bare carriage returns.
    const Recusa casos[] = {
        {"1 API", 136011, [](Registro& r) { r.C("IMPORTACAO_VERANTIS_API")->SetAsInteger(1); }, Dialogo::Erro,
         "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro de "
         "Manutenção Nota Entrada! ", nullptr},
        {"2 SEFAZ", 136011, [](Registro& r) { r.d->ErroChaveAcessoSefaz = Q(" CANCELADA "); }, Dialogo::Erro,
         "Não é permitido gravar essa Nota com a Chave de acesso 35240112345678000195550010000001231000000011 pois ela se "
         "encontra com a situação  CANCELADA , na SEFAZ! Por favor,verifique! ", nullptr},
        {"2 SEFAZ não localizada", 136011, [](Registro& r) { r.d->ErroChaveAcessoSefaz = Q("NÃO LOCALIZADA"); }, Dialogo::Erro,
         "Não é permitido gravar essa Nota com a Chave de acesso 35240112345678000195550010000001231000000011 pois ela se "
         "encontra com a situação NÃO LOCALIZADA, na SEFAZ! Por favor,verifique! ", nullptr},
        {"3 série", 136011, [](Registro& r) { r.d->vNFE_Produtor_Rural = 1; r.C("SERIE")->SetAsString(Q("919")); }, Dialogo::Erro,
         "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos "
         "Parametros Comerciais, aba Faturamento!", nullptr},
        {"4 parte", 136011, [](Registro& r) { r.C("CODIGO_FORNECEDOR")->Clear(); }, Dialogo::Erro,
         "Informe o Fornecedor para prosseguir com o cadastro da Nota de Entrada", nullptr},
        {"6 fornecedor", 136011, [](Registro& r) { r.Sql(Q("UPDATE kaldo_ven.entidade SET ativa = 0 WHERE id_entidade = 136001")); },
         Dialogo::Erro, "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         "UPDATE kaldo_ven.entidade SET ativa = 1 WHERE id_entidade = 136001"},
        {"6 cliente", 136011,
         [](Registro& r) {
             // The note keeps its active supplier and gets a client as well, so the supplier check
             // passes and the client one refuses. The undo statement matters because later tests
             // use client 136002 again.
             r.Sql(Q("UPDATE kaldo_ven.entidade SET ativa = 0 WHERE id_entidade = 136002"));
             r.C("CODIGO_CLIENTE")->SetAsInteger(136002);
             r.C("RAZAO_SOCIAL_CLIENTE")->SetAsString(Q("Mercado Central S/A"));
         },
         Dialogo::Erro, "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         "UPDATE kaldo_ven.entidade SET ativa = 1 WHERE id_entidade = 136002"},
        {"6 transportadora", 136011,
         [](Registro& r) {
             // The name is assigned along with the code because nothing looks it up when a field
             // is set from code; the row would otherwise have the carrier's number without its
             // name.
             r.C("SEQUENCIAL_TRANSPORTADORA")->SetAsInteger(136901);
             r.C("RAZAO_SOCIAL")->SetAsString(Q("Transp"));
         },
         Dialogo::Erro, "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", nullptr},
        {"6 solicitante", 136011,
         [](Registro& r) {
             r.C("CODIGO_FUNCIONARIO")->SetAsInteger(136901);
             r.C("NOME")->SetAsString(Q("Solicitante"));
         },
         Dialogo::Erro, "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", nullptr},
        {"7 modelo", 136011, [](Registro& r) { r.C("CODIGO_MODELO_DOCUMENTO")->Clear(); }, Dialogo::Erro,
         "É necessário informar o Modelo do Documento na Aba Dados! ", nullptr},
        {"8 fornecedor inativo", 136011,
         [](Registro& r) { r.Sql(Q("UPDATE kaldo_mat.fornecedor SET situacao = 'I' WHERE codigo_fornecedor = 136001")); },
         Dialogo::Erro, "Fornecedor inexistente ou inativo!", "UPDATE kaldo_mat.fornecedor SET situacao = 'A' WHERE codigo_fornecedor = 136001"},
        {"10.1 chave", 136011, [](Registro& r) { r.C("CHAVE_ACESSO_NFE")->Clear(); }, Dialogo::Aviso,
         "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!", nullptr},
        {"10.2 série", 136011, [](Registro& r) { r.C("SERIE")->SetAsString(Q("A")); }, Dialogo::Aviso,
         "Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!", nullptr},
        {"10.3 estado", 136011, [](Registro& r) { r.C("UF_CLIENTE_FORNECEDOR")->SetAsString(Q("XX")); }, Dialogo::Aviso,
         "Estado (XX) Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor Verifique o Cadastro!", nullptr},
        {"10.3 órgão", 136011, [](Registro& r) { r.C("UF_CLIENTE_FORNECEDOR")->SetAsString(Q("RJ")); }, Dialogo::Aviso,
         "É Necessário informar o Código do Orgão Sefaz para o Estado RJ, Esse Código deve ser informado no Cadastro de estado!", nullptr},
        {"11 complemento", 136018,
         [](Registro& r) {
             // The note is made the complement of itself: the expected text shows 1130/1 on both
             // sides. Number and series must both match, so both are assigned.
             r.C("NOTA_COMPLEMENTO")->SetAsInteger(1130);
             r.C("SERIE_COMPLEMENTO")->SetAsString(Q("1"));
         },
         Dialogo::Advertencia, "O N° da NF(1130/1) não pode ser igual ao N° da NF Complementar(1130/1)", nullptr},
        {"12 ordem", 136011,
         [&](Registro& r) {
             // The order is issued on 1 February 2024, later than the note. The link row is
             // inserted by position: note, year, order number. The undo removes the link before
             // the order it names.
             categoria("validar_emissao_ordem_compra = 1")(r);
             r.Sql(Q("INSERT INTO kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, data_emissao) VALUES "
                             "(2024, 136901, TIMESTAMP '2024-02-01 00:00:00')"));
             r.Sql(Q("INSERT INTO kaldo_mat.ordem_compra_entregue VALUES (136011, 2024, 136901)"));
         },
         Dialogo::Erro, "ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !",
         "DELETE FROM kaldo_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 136011; "
         "DELETE FROM kaldo_mat.ordem_compra WHERE numero_ordem_compra = 136901"},
        {"14 sem recepção", 136011,
         [&](Registro& r) {
             // The reception agrees with the note in company, number 123, series 1 and entity, yet
             // the note itself is not given it. Case 15 sets the same category flag without any
             // such row and ends at a different text, so the pair tells the two refusals apart.
             categoria("solicita_numero_recepcao = 1")(r);
             r.Sql(Q("INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, "
                             "serie, id_entidade) VALUES (136901, 1360, 123, '1', 136001)"));
         },
         Dialogo::Erro, "Não existe recepção para esta nota. É necessário recepcionar a mercadoria.",
         "DELETE FROM kaldo_ven.recepcao_produto WHERE id_recepcao_produto = 136901"},
        {"14 não atualiza", 136011,
         [&](Registro& r) {
             // The same reception as in the case before, now with a category that does not update
             // stock. Its id can be used again because the previous case's undo has already
             // deleted the row.
             categoria("atualiza_estoque_entrada = 'N'")(r);
             r.Sql(Q("INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, "
                             "serie, id_entidade) VALUES (136901, 1360, 123, '1', 136001)"));
         },
         Dialogo::Erro,
         "A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para esta nota.\rNão é possível gravar a nota.",
         "DELETE FROM kaldo_ven.recepcao_produto WHERE id_recepcao_produto = 136901"},
        {"15 recepção", 136011, categoria("solicita_numero_recepcao = 1"), Dialogo::Erro,
         "A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.\rInforme uma Recepção!", nullptr},
        {"16 objeto", 136011,
         [](Registro& r) {
             // The unified plan is a flag of the screen, not a column, so the loop clears it by
             // hand afterwards. Commitment 13690 passes the account check, which leaves object
             // 136903, not linked to the account, as the one reason to refuse.
             r.d->plano_contas_unificado = 1;
             r.C("CODIGO_EMPENHO")->SetAsInteger(13690);
             r.C("CODIGO_OBJETO_CUSTO")->SetAsInteger(136903);
         },
         Dialogo::Erro, "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", nullptr},
        {"16 conta", 136011,
         [](Registro& r) {
             r.d->plano_contas_unificado = 1;
             r.C("CODIGO_EMPENHO")->SetAsInteger(13691);
         },
         Dialogo::Erro,
         "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no "
         "cadastro de Plano de Contas! ", nullptr},
        {"17 origem", 136013,
         [](Registro& r) {
             // Category 136906 is both a return and a complement, so it asks for an origin note,
             // and number 999 has none. SITUACAO must be F: the same gap is accepted while the
             // note is open, as a later test shows.
             r.C("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(136906);
             r.C("NOME_CATEGORIA")->SetAsString(Q("Complemento de Devolução"));
             r.C("NOTA_COMPLEMENTO")->SetAsInteger(999);
             r.C("SERIE_COMPLEMENTO")->SetAsString(Q("1"));
             r.C("SITUACAO")->SetAsString(Q("F"));
             r.d->DBEdit_ChaveAcessoNFe->SetEnabled(false);
         },
         Dialogo::Advertencia,
         "A categoria Informada (Complemento de Devolução) é do tipo \"Nota de Complemento\" e necessita da NF de Origem. \rA NF "
         "informada (999-1) não existe.", nullptr},
        {"21 ordens de animais", 136011, categoria("exige_ordem_compra_animais = 1"), Dialogo::Erro,
         "A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!", nullptr},
        {"22 total", 136011, [](Registro& r) { r.C("VALOR_TOTAL")->SetAsFloat(-0.01); }, Dialogo::Aviso,
         "O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos Produtos ou dos "
         "Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!", nullptr},
        {"23 timbrado", 136011,
         [](Registro& r) {
             // The country is changed in the table, so the configuration query has to be closed
             // before the save or it would still hold the old value. No stamp numbered T-999 is
             // inserted, which is what the step refuses.
             r.Sql(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = 5860"));
             r.ReabreConfiguracao();
             r.C("NUMERO_TIMBRADO")->SetAsString(Q("T-999"));
         },
         Dialogo::Erro, "Número Timbrado inválido ou não cadastrado! Por favor, verifique!",
         "UPDATE kaldo.config_kaldo SET codigo_pais_empresa = NULL"},
        {"24 contrato", 136011,
         [](Registro& r) {
             // The due date is taken from the note's own entry date minus one day, so the case
             // holds whatever that date is. It is the closest whole day that must be refused.
             r.d->contrato_despesa = 1;
             r.C("ID_CONTRATO")->SetAsInteger(1);
             r.C("VENCIMENTO_PARCELA")->SetAsDateTime(r.C("DATA_ENTRADA")->AsDateTime() - 1);
         },
         Dialogo::Erro,
         "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!", nullptr},
        {"25 permissão", 136011, categoria("utiliza_permissao_usuario = 1"), Dialogo::Erro,
         "Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!", nullptr},
        {"26.1 emissão depois da recepção", 136011,
         [&](Registro& r) {
             // Unlike the receptions of step 14, this one also has a document type and a reception
             // date, and its entity gets an entity code. The date, 10 January 2024, lies before
             // the note's issue, so the save stops; a later test uses 20 January and gets a
             // question instead.
             categoria("possui_recepcao_fisica = 1")(r);
             r.Sql(Q("UPDATE kaldo_ven.entidade SET codigo_entidade = 136001 WHERE id_entidade = 136001"));
             r.Sql(Q("INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, "
                             "serie, id_entidade, tipo_documento, data_recepcao) VALUES (136901, 1360, 123, '1', 136001, 'N', "
                             "TIMESTAMP '2024-01-10 00:00:00')"));
         },
         Dialogo::Aviso,
         "Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está maior que a Data da "
         "Recepção Física das mercadorias! Recepção Física no. 136901 feita na data: 10/01/2024! Verifique!",
         "DELETE FROM kaldo_ven.recepcao_produto WHERE id_recepcao_produto = 136901"},
        {"26.2 origem", 136017, [](Registro& r) { r.d->DBEdit_ChaveAcessoNFe->SetEnabled(false); }, Dialogo::Erro,
         "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por favor, verifique!", nullptr},
        {"26.2 destino", 136017,
         [](Registro& r) {
             // The origin city is filled in this time, so the check moves on to the destination.
             // Together with the case above it shows that the two cities are tested in that order,
             // each with its own text.
             r.d->DBEdit_ChaveAcessoNFe->SetEnabled(false);
             r.C("ORIGEM_FRETE")->SetAsInteger(1);
         },
         Dialogo::Erro,
         "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Destino. Por favor, verifique!", nullptr},
    };
    // The cases share one screen and one set of tables, so the second half of the body puts back
    // whatever a preparation can have touched. A preparation that sets a new flag of the screen
    // needs its reset added there.
    for (const Recusa& c : casos) {
        SCOPED_TRACE(c.nome);
        Edita(c.nota);
        c.prepara(*this);
        const QString texto = Q(c.texto);
        // The expected dialog is queued before the save, because the save opens it and waits for
        // the answer. The message box is matched by title too, the other two by message type.
        if (c.dialogo == Dialogo::Advertencia) ui.ExpectMessageBox(texto, Q(".:: Advertência ::."));
        else ui.ExpectMessage(c.dialogo == Dialogo::Erro ? mtError : mtWarning, texto);
        EXPECT_FALSE(Grava());
        // Done covers both directions: a dialog nobody expected and an expected one that never
        // came. The state is checked before Cancel, since a refused save must leave the typed
        // values in edit for the user to correct.
        EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString() << ui.Pending().join(u'\n').toStdString();
        EXPECT_EQ(n->State(), dsEdit);
        n->Cancel();
        Run(Q(restauraCategoria));
        if (c.desfaz) kaldo::test::Exec(c.desfaz);
        // Comes after the undo statement, so the next case reads the restored country. Closed any
        // earlier, the query could be opened again with the value of the stamp case.
        ReabreConfiguracao();
        d->ErroChaveAcessoSefaz = Q("N");
        d->vNFE_Produtor_Rural = 0;
        d->plano_contas_unificado = 0;
        d->contrato_despesa = 0;
        d->DBEdit_ChaveAcessoNFe->SetEnabled(true);
    }
    // The valid note saves.
    Edita(136011);
    // The same note with no preparation goes through without a dialog. This shows that the
    // refusals came from the preparations, and that the resets left nothing behind that would
    // still stop a save.
    EXPECT_TRUE(Grava());
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
}

// ====================================================================== the series, duplicates and key

TEST_F(Registro, AProducerNoteTakesOnlySeries920To969) {
    d->vNFE_Produtor_Rural = 1;
    struct Caso {
        const char* serie;
        bool aceita;
    } casos[] = {{"919", false}, {"920", true}, {"969", true}, {"970", false}};
    // Both limits are tried from either side: 919 and 970 are refused, 920 and 969 are accepted.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.serie);
        Edita(136018);   // model 01: no key to check
        C("SERIE")->SetAsString(Q(c.serie));
        if (!c.aceita)
            ui.ExpectMessage(mtError, Q("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
                                        "configuração nos Parametros Comerciais, aba Faturamento!"));
        EXPECT_EQ(Grava(), c.aceita);
        EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
        // A refused note is still in edit and has to be cancelled before the next round closes and
        // reopens the query. An accepted one has already been posted.
        if (!c.aceita) n->Cancel();
    }
    // The stored series goes from 1 to 920 and then to 969. The refused 970 must not reach the
    // table, so 969 is what remains.
    EXPECT_EQ(Valor(Q("SELECT serie FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136018")), Q("969"));
    // Step 11 of the refusal table counts on this note having series 1.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET serie = '1' WHERE sequencial_nota_entrada = 136018"));
}

TEST_F(Registro, ASpeciesDifferingOnlyInCaseAsksAndAnotherRuralPropertyDoesNot) {
    Run(Q("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, "
          "data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, origem, valor_total) "
          "VALUES (136091, 1360, 123, '1', 'nfe', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)), "
          "136001, 136001, 136001, 'A', 'M', 10)"));
    const QString pergunta = Q("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em maiúsculo "
                               "ou minúsculo no campo \"Espécie\".\rDeseja realmente gravar essa Nota Fiscal?");
    // The inserted note has the same number, series and supplier as 136011 and a species written
    // in small letters. The total is changed so that the save has something to write and its
    // effect can be read back as 11.
    Edita(136091);
    C("VALOR_TOTAL")->SetAsFloat(11);
    ui.ExpectConfirm(pergunta, mrNo);
    EXPECT_FALSE(Grava());
    EXPECT_EQ(n->State(), dsEdit);
    // Answering No keeps the row in edit with its new total, so the second save needs no further
    // preparation. The question comes again because the answer is not remembered.
    ui.ExpectConfirm(pergunta, mrYes);
    EXPECT_TRUE(Grava());
    EXPECT_EQ(Valor(Q("SELECT valor_total FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136091")), Q("11"));
    // With a rural property the other note (none) is not the same.
    Edita(136091);
    // No confirmation is queued this time. If the question still came up, Done would report it, so
    // the missing expectation is itself the check that the property makes the notes different.
    C("ID_PROPRIEDADE_RURAL")->SetAsInteger(136999);
    EXPECT_TRUE(Grava());
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    Run(Q("DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136091"));
}

TEST_F(Registro, AMismatchingKeyStopsTheShownScreenOnlyAndANonElectronicModelLosesItsKey) {
    // This key differs from the note's own in the number part, 000000999 where the note has
    // 000000123, while issuer, model and series agree.
    const QString chaveErrada = Q("35240112345678000195550010000009991000000011");
    Edita(136011);
    C("CHAVE_ACESSO_NFE")->SetAsString(chaveErrada);
    ui.ExpectMessage(mtWarning, Q("Chave de Acesso Inválida!\r\n"));
    // The screen is visible only around this one save. The row, the key and the warning are the
    // same in the next save, so visibility alone decides between stopping and going on.
    d->Show();
    EXPECT_FALSE(Grava());
    d->Hide();
    EXPECT_EQ(n->State(), dsEdit);
    // Hidden (a mapping screen saving by code): the warning, and the save goes on.
    ui.ExpectMessage(mtWarning, Q("Chave de Acesso Inválida!\r\n"));
    EXPECT_TRUE(Grava());
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    // The save that went on stores the key as typed; the warning does not correct or clear it.
    EXPECT_EQ(Valor(Q("SELECT chave_acesso_nfe FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136011")), chaveErrada);
    // Model 01 is not electronic.
    Edita(136011);
    // Id and code of the model are both assigned, as setting one from code does not bring the
    // other along. The save then empties the key, and coalesce with a word in the query below
    // tells a null from an empty text.
    C("ID_MODELO_DOCUMENTO_EFD")->SetAsInteger(136001);
    C("CODIGO_MODELO_DOCUMENTO")->SetAsString(Q("01"));
    EXPECT_TRUE(Grava());
    EXPECT_EQ(Valor(Q("SELECT coalesce(chave_acesso_nfe, 'nula') FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136011")),
              Q("nula"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET id_modelo_documento_efd = 136055, "
          "chave_acesso_nfe = '35240112345678000195550010000001231000000011' WHERE sequencial_nota_entrada = 136011"));
}

// ====================================================================== complements, numbers, dates

TEST_F(Registro, AComplementaryReturnWithoutItsOriginSavesOpenAndIsRefusedWhenItCloses) {
    Run(Q("INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada, "
          "id_modelo_documento_efd, devolucao, nota_complemento) VALUES (136907, 'Complemento', 'S', 136001, 1, 1)"));
    // The first save is made with the note still open and goes through although note 999 does not
    // exist. It stores the category and the complement, so after the second Edita it is enough to
    // set SITUACAO to F to bring on the refusal.
    Edita(136013);
    C("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(136907);
    C("NOME_CATEGORIA")->SetAsString(Q("Complemento"));
    C("NOTA_COMPLEMENTO")->SetAsInteger(999);
    C("SERIE_COMPLEMENTO")->SetAsString(Q("1"));
    d->DBEdit_ChaveAcessoNFe->SetEnabled(false);
    EXPECT_TRUE(Grava());   // still open
    Edita(136013);
    C("SITUACAO")->SetAsString(Q("F"));
    ui.ExpectMessageBox(Q("A categoria Informada (Complemento) é do tipo \"Nota de Complemento\" e necessita da NF de Origem. \rA NF "
                          "informada (999-1) não existe."),
                        Q(".:: Advertência ::."));
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    // With the origin (note 1125... of the client) it closes.
    C("NOTA_COMPLEMENTO")->SetAsInteger(124);
    // The row is still in edit from the refusal and keeps F, so changing the complement from 999
    // to 124 is all it takes for the note to close.
    EXPECT_TRUE(Grava());
    d->DBEdit_ChaveAcessoNFe->SetEnabled(true);
    Run(Q("UPDATE kaldo_mat.nota_entrada SET sequencial_categoria_entrada = 136002, nota_complemento = NULL, serie_complemento = NULL, "
          "situacao = 'D' WHERE sequencial_nota_entrada = 136013"));
}

TEST_F(Registro, ANewIssuedReturnInProductionTakesTheNextNumberUnderTheExclusiveLock) {
    // Series and species of issued returns are set here so that the number can be worked out from
    // known rows, and the environment is switched to 1, which the form picks up at its next show.
    Run(Q("UPDATE kaldo_ven.parametros SET identificacao_ambiente_nfe = 1, serie_devolucao_saida = '2', "
          "especie_devolucao_saida = 'NFE' WHERE codigo_empresa = 1360"));
    // Series 2 stands at 41 and series 3 at 90. The expected 42 shows that the numbering goes by
    // series; counting across both would give 91.
    Run(Q("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie) VALUES "
          "(136901, 1360, 41, '2', 'NFE'), (136902, 1360, 90, '3', 'NFE')"));
    // The number takes nothing: asked twice, it is the same.
    EXPECT_EQ(Valor(Q("SELECT kaldo_mat.gerar_numero_nfe(1360, 'DS')")), Q("42"));
    EXPECT_EQ(Valor(Q("SELECT kaldo_mat.gerar_numero_nfe(1360, 'DS')")), Q("42"));
    form->FormShow(form);   // the production environment
    ASSERT_EQ(form->tipo_ambiente, 1);
    bool travada = false;
    // Set once the screen shows: its show binds the post-save work.
    const auto verificaTrava = [&](bool) {
        // The lock has to be tried from a second connection, since a session never conflicts with
        // its own locks. The timeout is essential: this runs inside the save, so waiting without
        // limit would block the very thread that has to commit. SQLSTATE 55P03 is PostgreSQL's
        // code for a lock that was not available, and ROW EXCLUSIVE is the mode inserts and
        // updates take.
        PGconn* outra = kaldo::test::Connect();
        PQclear(PQexec(outra, "BEGIN; SET LOCAL lock_timeout = '200ms'"));
        PGresult* r = PQexec(outra, "LOCK TABLE kaldo_mat.nota_saida IN ROW EXCLUSIVE MODE");
        travada = PQresultStatus(r) == PGRES_FATAL_ERROR && QByteArray(PQresultErrorField(r, PG_DIAG_SQLSTATE)) == "55P03";
        PQclear(r);
        PQfinish(outra);
    };
    // A global flag, so it is put back right after the click and does not reach other tests.
    NotaGeradaPorXml = true;
    // The function runs while the modal screen is open, inside the click on B_Novo below, and must
    // be queued before that click. It fills the new row without a number and saves it with the
    // screen's own button, so the number found afterwards was given by the save.
    ui.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& t) {
        t.OnCommit = verificaTrava;
        n->FieldByName(Q("SEQUENCIAL_CATEGORIA_ENTRADA"))->SetAsInteger(136002);
        n->FieldByName(Q("IMPRIME_NOTA"))->SetAsInteger(1);
        n->FieldByName(Q("ID_MODELO_DOCUMENTO_EFD"))->SetAsInteger(136001);
        n->FieldByName(Q("CODIGO_MODELO_DOCUMENTO"))->SetAsString(Q("01"));
        n->FieldByName(Q("CODIGO_CLIENTE"))->SetAsInteger(136002);
        n->FieldByName(Q("SERIE"))->SetAsString(Q("2"));
        n->FieldByName(Q("ESPECIE"))->SetAsString(Q("NFE"));
        ui.robot.Click(t.B_Grava);
    });
    EXPECT_TRUE(ui.robot.Click(form->B_Novo).Ok());
    NotaGeradaPorXml = false;
    // The callback refers to the local variable travada, so it must not stay on the screen once
    // this test has returned.
    d->OnCommit = nullptr;
    ASSERT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(travada);
    EXPECT_EQ(Valor(Q("SELECT concat_ws('|', nota_entrada, origem) FROM kaldo_mat.nota_entrada WHERE codigo_empresa = 1360 "
                      "AND serie = '2' AND origem = 'D'")),
              Q("42|D"));
    // The saved note now counts as well: with 42 taken, the next number is 43.
    EXPECT_EQ(Valor(Q("SELECT kaldo_mat.gerar_numero_nfe(1360, 'DS')")), Q("43"));
    // Once committed, another session reads the tables again.
    PGconn* outra = kaldo::test::Connect();
    PQclear(PQexec(outra, "BEGIN; SET LOCAL lock_timeout = '200ms'"));
    // The same attempt as in the callback, here on the entry notes, must now succeed at once.
    // Closing the connection ends its open transaction and gives the lock back.
    PGresult* r = PQexec(outra, "LOCK TABLE kaldo_mat.nota_entrada IN ROW EXCLUSIVE MODE");
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK);
    PQclear(r);
    PQfinish(outra);
    Run(Q("DELETE FROM kaldo_mat.nota_entrada WHERE codigo_empresa = 1360 AND serie = '2' AND origem = 'D'"));
    Run(Q("DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida IN (136901, 136902)"));
    Run(Q("UPDATE kaldo_ven.parametros SET identificacao_ambiente_nfe = 2 WHERE codigo_empresa = 1360"));
}

TEST_F(Registro, AFreightModelNeedsItsCitiesWhileOpenAndNotOnceClosed) {
    Edita(136017);
    d->DBEdit_ChaveAcessoNFe->SetEnabled(false);
    ui.ExpectMessage(mtError, Q("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por "
                                "favor, verifique!"));
    EXPECT_FALSE(Grava());
    // Nothing in the row changes between the two saves; the button's caption alone tells the
    // screen that the note is closed, and the missing cities no longer matter. The caption is put
    // back because the screen object is used again.
    d->b_conferir_nota->SetCaption(Q("&Reabrir Nota"));
    EXPECT_TRUE(Grava());
    d->b_conferir_nota->SetCaption(Q("&Fechar Nota"));
    d->DBEdit_ChaveAcessoNFe->SetEnabled(true);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
}

TEST_F(Registro, AReceptionOnAnotherDayAsksAndYesMovesTheEntryDate) {
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET possui_recepcao_fisica = 1 WHERE sequencial_categoria_entrada = 136001"));
    Run(Q("UPDATE kaldo_ven.entidade SET codigo_entidade = 136001 WHERE id_entidade = 136001"));
    Run(Q("INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie, id_entidade, "
          "tipo_documento, data_recepcao) VALUES (136902, 1360, 123, '1', 136001, 'N', TIMESTAMP '2024-01-20 00:00:00')"));
    // The reception of 20 January is not before the issue, so the save does not stop as in case
    // 26.1. The entry date differs from it, though, and the text must name the reception's number
    // and day.
    const QString pergunta = Q("Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das mercadorias! Recepção "
                               "Física no. 136902 feita na data: 20/01/2024! Deseja atualizar a Data Entrada da Nota? (S/N)");
    Edita(136011);
    // The question comes as an information message with an answer, not as a confirmation. No
    // refuses the save and leaves the row in edit, so the second attempt asks again; Yes copies
    // the reception's date into the note and saves.
    ui.ExpectMessage(mtInformation, pergunta).Answer(mrNo);
    EXPECT_FALSE(Grava());
    ui.ExpectMessage(mtInformation, pergunta).Answer(mrYes);
    EXPECT_TRUE(Grava());
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    EXPECT_EQ(Valor(Q("SELECT to_char(data_entrada, 'DD/MM/YYYY') FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136011")),
              Q("20/01/2024"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET data_entrada = date_trunc('day', LOCALTIMESTAMP(0)) WHERE sequencial_nota_entrada = 136011"));
    Run(Q("DELETE FROM kaldo_ven.recepcao_produto WHERE id_recepcao_produto = 136902"));
    Run(Q("UPDATE kaldo_mat.categoria_nota_entrada SET possui_recepcao_fisica = 0 WHERE sequencial_categoria_entrada = 136001"));
}

// ====================================================================== after the post, delete, chain

TEST_F(Registro, AClosedNoteThatPrintsNothingIntegratesItsOccurrenceReport) {
    // Two reports in the same state, one per note, so that the result of the first case cannot be
    // mistaken for that of the second.
    Run(Q("INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, situacao) VALUES (136901, 'P'), (136902, 'P')"));
    struct Caso {
        int nota;
        int boletim;
        const char* situacao;   // the report's afterwards
    } casos[] = {{136016, 136901, "I"},    // closed, its category prints nothing
                 {136011, 136902, "P"}};   // open
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        Edita(c.nota);
        d->DBEdit_ChaveAcessoNFe->SetEnabled(false);
        C("ID_BOLETIM_OCORRENCIA_DEV")->SetAsInteger(c.boletim);
        EXPECT_TRUE(Grava());
        d->DBEdit_ChaveAcessoNFe->SetEnabled(true);
        EXPECT_EQ(Valor(Q("SELECT situacao FROM kaldo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = %1").arg(c.boletim)),
                  Q(c.situacao));
        // These three hold for both cases: after a save the field and the company button are
        // locked, whether the note is open or closed.
        EXPECT_FALSE(d->DBEdit28->Enabled());
        EXPECT_EQ(d->DBEdit28->Color(), clMenu);
        EXPECT_FALSE(d->b_empresa->Enabled());
    }
    // A printing category leaves it.
    Run(Q("UPDATE kaldo_ven.boletim_ocorrencia_dev SET situacao = 'P' WHERE id_boletim_ocorrencia_dev = 136901"));
    // The note still points at report 136901 from the first case, and that report has just been
    // set back to P. Only the printing flag is new, so a report left at P is due to that flag.
    Edita(136016);
    d->DBEdit_ChaveAcessoNFe->SetEnabled(false);
    C("IMPRIME_NOTA")->SetAsInteger(1);
    EXPECT_TRUE(Grava());
    d->DBEdit_ChaveAcessoNFe->SetEnabled(true);
    EXPECT_EQ(Valor(Q("SELECT situacao FROM kaldo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 136901")), Q("P"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET id_boletim_ocorrencia_dev = NULL, chave_acesso_nfe = "
          "'35240112345678000195550010000001281000000018' WHERE sequencial_nota_entrada = 136016"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET id_boletim_ocorrencia_dev = NULL, chave_acesso_nfe = "
          "'35240112345678000195550010000001231000000011' WHERE sequencial_nota_entrada = 136011"));
}

TEST_F(Registro, ANoteWithALinkedPurchaseOrderIsNotDeleted) {
    // The link row is enough: no purchase order with this number is inserted in the test, yet the
    // delete is refused.
    Run(Q("INSERT INTO kaldo_mat.ordem_compra_entregue VALUES (136014, 2024, 136902)"));
    Edita(136014);
    // Edita is used to place the query on the note; the edit is then dropped because a delete
    // starts from a row that is merely being shown.
    n->Cancel();
    ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
    ui.ExpectMessage(mtError, Q("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE "
                                "EXCLUIR A NOTA"));
    // The user has already answered Yes when the order is found, so both dialogs are expected, in
    // this sequence. The call goes straight to the screen and not through Grava, which is why the
    // abort is caught here.
    EXPECT_THROW(d->ExcluiRegistro(n), EAbort);
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136014")), Q("1"));
    Run(Q("DELETE FROM kaldo_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 136014"));
}

TEST_F(Registro, TheChainOfComplementsLeadsToItsFirstNoteAndACycleEnds) {
    // Two groups of notes. 803 completes 802, which completes 801, which completes nothing. 804
    // and 805 each name the other, so that walk has no natural end.
    Run(Q("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor, "
          "sequencial_categoria_entrada, nota_complemento, serie_complemento, situacao, origem) VALUES "
          "(136081, 1360, 801, '1', 136001, 136001, NULL, NULL, 'A', 'M'), "
          "(136082, 1360, 802, '1', 136001, 136001, 801, '1', 'A', 'M'), "
          "(136083, 1360, 803, '1', 136001, 136001, 802, '1', 'A', 'M'), "
          "(136084, 1360, 804, '1', 136001, 136001, 805, '1', 'A', 'M'), "
          "(136085, 1360, 805, '1', 136001, 136001, 804, '1', 'A', 'M')"));
    // The starting note, 136090 with number 809, is not in the table; the search works from the
    // values in the record alone. From complement 803 it passes 136083 and 136082 and ends at
    // 136081, whose null complement comes back as 0.
    TRetornoNFOrigem r;
    r.codigo_empresa = 1360;
    r.sequencial_nota_entrada = 136090;
    r.cod_cli_for = 136001;
    r.Nota_Entrada = 809;
    r.Serie = Q("1");
    r.Nota_Complemento = 803;
    r.Serie_Complemento = Q("1");
    const TRetornoNFOrigem origem = BuscaNFOrigem(r);
    EXPECT_EQ(origem.sequencial_nota_entrada, 136081);
    EXPECT_EQ(origem.Nota_Entrada, 801);
    EXPECT_EQ(origem.Nota_Complemento, 0);
    // Nothing found: the record itself.
    r.Nota_Complemento = 700;
    // No note 700 exists for this supplier, so the starting record is returned and its own key
    // tells the caller that there is no origin.
    EXPECT_EQ(BuscaNFOrigem(r).sequencial_nota_entrada, 136090);
    // 804 and 805 complement each other: the walk stops at the last new note.
    r.Nota_Complemento = 805;
    // The walk goes from 805 (136085) to 804 (136084), which names 805 again. That note has been
    // visited, so the search ends and 136084 is the result.
    const TRetornoNFOrigem ciclo = BuscaNFOrigem(r);
    EXPECT_EQ(ciclo.sequencial_nota_entrada, 136084);
    Run(Q("DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada BETWEEN 136081 AND 136085"));
}

TEST_F(Registro, ACancelledNFeCancelsTheNoteAndAStopKeepsWhatEarlierStepsSet) {
    Run(Q("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente) VALUES (136911, 1360, 'C', 0)"));
    // The link has to be in the table before Edita reads the note, so that the row in edit already
    // carries it.
    Run(Q("UPDATE kaldo_mat.nota_entrada SET id_nota_fiscal = 136911 WHERE sequencial_nota_entrada = 136011"));
    // A stop after the supplier check leaves the supplier's DIFAL form, changed since the
    // row was read, in the row.
    Edita(136011);
    EXPECT_EQ(C("FORMA_CALCULO_DIFAL")->AsString(), Q("U"));
    // Changed after the row was read: the row still shows U, and a B in it can only come from the
    // save looking at the supplier again.
    Run(Q("UPDATE kaldo_mat.fornecedor SET forma_calculo_difal = 'B' WHERE codigo_fornecedor = 136001"));
    C("VALOR_TOTAL")->SetAsFloat(-1);
    ui.ExpectMessage(mtWarning, Q("O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos "
                                  "Produtos ou dos Serviços ou se o valor do desconto não está deixando o total da nota com valor "
                                  "Negativo!"));
    EXPECT_FALSE(Grava());
    // The refusal undoes nothing in the row. The supplier step runs before the check of the total,
    // so its B stays although the save was stopped.
    EXPECT_EQ(C("FORMA_CALCULO_DIFAL")->AsString(), Q("B"));
    C("VALOR_TOTAL")->SetAsFloat(15234.5);
    // With a valid total the same row goes through, and the note takes status C from the linked
    // document, though the test never assigned it.
    EXPECT_TRUE(Grava());
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    EXPECT_EQ(Valor(Q("SELECT situacao FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136011")), Q("C"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET situacao = 'A', id_nota_fiscal = NULL WHERE sequencial_nota_entrada = 136011"));
    Run(Q("UPDATE kaldo_mat.fornecedor SET forma_calculo_difal = NULL WHERE codigo_fornecedor = 136001"));
    Run(Q("DELETE FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = 136911"));
}

TEST_F(Registro, TheStampNumberTakesTheEarliestValidStampOfTheSupplier) {
    Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = 5860"));
    // All three stamps have the number T-77. Of the supplier's own two, 136911 runs out in March
    // 2027 and 136912 in June, so 136911 is expected. The third runs out earlier still but belongs
    // to another supplier, which shows that the supplier is compared before the date.
    Run(Q("INSERT INTO kaldo_fis.controle_timbrado (id_controle_timbrado, numero_timbrado, codigo_fornecedor, data_validade) VALUES "
          "(136912, 'T-77', 136001, TIMESTAMP '2027-06-30 00:00:00'), (136911, 'T-77', 136001, TIMESTAMP '2027-03-31 00:00:00'), "
          "(136913, 'T-77', 136099, TIMESTAMP '2026-01-31 00:00:00')"));
    // Without this the configuration read earlier would stay in use and the save would not see the
    // new country.
    form->Q_ConfigKaldo->Close();
    Edita(136011);
    C("NUMERO_TIMBRADO")->SetAsString(Q("T-77"));
    EXPECT_TRUE(Grava());
    EXPECT_TRUE(ui.Done()) << ui.Failures().join(u'\n').toStdString();
    EXPECT_EQ(Valor(Q("SELECT id_controle_timbrado FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136011")), Q("136911"));
    Run(Q("UPDATE kaldo_mat.nota_entrada SET id_controle_timbrado = NULL WHERE sequencial_nota_entrada = 136011"));
    Run(Q("DELETE FROM kaldo_fis.controle_timbrado WHERE id_controle_timbrado IN (136911, 136912, 136913)"));
    Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = NULL"));
    // Closed once more after the country is cleared, so that a later read does not find the value
    // of this test.
    form->Q_ConfigKaldo->Close();
}

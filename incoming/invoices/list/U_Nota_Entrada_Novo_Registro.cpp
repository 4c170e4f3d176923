// The header record's checks: the chain before every save of a note, the
// work after the post, the refusal before a delete and the original note of
// a chain of complementary notes.
#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo.h"
#include "incoming/invoices/list/U_Nota_Entrada_Novo_Registro_SQL.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

#include <cmath>
#include <set>

namespace kaldo {

using namespace vcl;
namespace sql = nota_entrada_registro_sql;

namespace {

// A statement of its own on "Data_Base", freed with its scope.
class Consulta {
public:
    // Sets the database name and the SQL only. Nothing runs until Abre, so a caller can bind its
    // parameters in between.
    explicit Consulta(const char* texto) {
        q_.SetDatabaseName(QStringLiteral("Data_Base"));
        q_.SQL().SetText(QString::fromUtf8(texto));
    }
    // Binds one parameter and returns the same object so that calls can be chained. A null Variant
    // is sent as SQL NULL, not as zero or empty text. Step 5 needs this: kDuplicadas drops its
    // rural property condition only when that parameter IS NULL.
    Consulta& Com(const char* nome, const Variant& v) {
        TParam& p = q_.ParamByName(QString::fromLatin1(nome));
        if (VarIsNull(v)) p.Clear();
        else p.SetValue(v);
        return *this;
    }
    // The reference points into this object, so it is good only while the Consulta lives. Callers
    // that read rows therefore keep the Consulta in a named variable. The unnamed ones end in
    // Conta, which copies a number out before the temporary is destroyed.
    TQuery& Abre() {
        q_.Open();
        return q_;
    }
    // Reads the first column of the first row without testing for an empty result. That holds for
    // the COUNT statements it is used with, since a count without GROUP BY returns one row even
    // when nothing matches.
    double Conta() { return Abre().Fields()[0]->AsFloat(); }

private:
    TQuery q_;
};

// Shows the message, then raises the silent abort exception. Inside a BeforePost or BeforeDelete
// handler this unwinds the event, so the record is neither saved nor deleted. The message has to
// come first because Abort displays nothing itself. As it never returns, code after a call may
// rely on the refused condition being false.
[[noreturn]] void Para(const QString& texto, TMsgDlgType tipo = mtError) {
    MessageDlg(texto, tipo, TMsgDlgButtons() << mbOK);
    Abort();
}

// Ends like Para, but through a message box with a title of its own. Steps 11 and 17 use it.
[[noreturn]] void ParaAdvertencia(const QString& texto) {
    Application->MessageBox(texto, QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
    Abort();
}

// A hidden screen's control takes no focus.
void Foca(TWinControl* c) {
    // Accepts a null control. The tests matter because SetFocus on a control that cannot be
    // focused raises an error, which would take the place of the silent abort that follows most
    // calls.
    if (c && c->Showing() && c->CanFocus()) c->SetFocus();
}

QString Data(TDateTime d) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), d); }

} // namespace

// Follows a complementary note back to the note at the start of its chain, working on a copy of
// the argument. If note 30 complements 20 and 20 complements 10, two lookups succeed, the third
// finds nothing and the data of note 10 is returned. When the first lookup finds nothing, the
// result equals the input.
TRetornoNFOrigem BuscaNFOrigem(const TRetornoNFOrigem& registro) {
    TRetornoNFOrigem r = registro;
    // Holds the keys already passed and starts with the caller's own, so a chain that leads back
    // to the start also ends. With A complementing B and B complementing A, the first round moves
    // to B, the second finds A again and B is returned.
    std::set<double> visitadas{registro.sequencial_nota_entrada};
    for (;;) {
        // Each round runs a new query on the current values of r. If several notes match, the one
        // with the lowest key is taken, because kNotaOrigem sorts by it and only the first row is
        // read.
        Consulta consulta_q(sql::kNotaOrigem);
        TQuery& q = consulta_q
                        .Com("CODIGO_EMPRESA", r.codigo_empresa)
                        .Com("NOTA_COMPLEMENTO", r.Nota_Complemento)
                        .Com("SERIE_COMPLEMENTO", r.Serie_Complemento)
                        .Com("DEVOLUCAO", r.devolucao)
                        .Com("COD_CLI_FOR", r.cod_cli_for)
                        .Abre();
        if (q.IsEmpty()) return r;
        const double chave = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->AsFloat();
        // A note already on the way: the stored notes complement each other in a circle.
        if (!visitadas.insert(chave).second) return r;
        // The whole record is replaced, not just the number, because the next round searches by
        // the company, the party and the return mark of the note just found. COD_CLI_FOR arrives
        // already chosen by the statement: the client for a return category, otherwise the
        // supplier.
        r.codigo_empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
        r.sequencial_nota_entrada = chave;
        r.cod_cli_for = q.FieldByName(QStringLiteral("COD_CLI_FOR"))->AsFloat();
        r.devolucao = q.FieldByName(QStringLiteral("DEVOLUCAO"))->AsInteger();
        r.Nota_Entrada = q.FieldByName(QStringLiteral("NOTA_ENTRADA"))->AsFloat();
        r.Serie = q.FieldByName(QStringLiteral("SERIE"))->AsString();
        r.Nota_Complemento = q.FieldByName(QStringLiteral("NOTA_COMPLEMENTO"))->AsFloat();
        r.Serie_Complemento = q.FieldByName(QStringLiteral("SERIE_COMPLEMENTO"))->AsString();
    }
}

// Tells whether the note must carry an electronic access key: the detail screen has to exist, its
// key field must be enabled and the document model must have ELETRONICO equal to 1. A model that
// is not found gives null and counts as no. Step 10 demands the key on true and clears it on
// false.
bool TF_Nota_Entrada_Novo::ChaveAcessoEletronicaHabilitada() {
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    if (!d || !d->DBEdit_ChaveAcessoNFe->Enabled()) return false;
    const Variant e = BuscaValorCampo(QStringLiteral("KALDO_FIS.MODELO_DOCUMENTO_EFD"), QStringLiteral("ELETRONICO"),
                                      QStringLiteral("ID_MODELO_DOCUMENTO_EFD"),
                                      Q_Nota_Entrada->FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD"))->Value());
    return !VarIsNull(e) && e.toDouble() == 1;
}

// Runs the numbered steps in order before the record is written; a refusal leaves through Abort,
// so the later steps and the post do not happen. Several steps also change the record being saved,
// among them the origin, the situation, the note number and the entry date. Moving a step can
// therefore change what later ones see. For example, the origin set in step 13 decides the table
// lock in step 18.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost(TDataSet*) {
    TQuery& n = *Q_Nota_Entrada;
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    // The three helpers look the field up on each call, so they return the current value,
    // including what an earlier step has just written. A null field reads as empty text or as 0,
    // which is why steps that must tell null from zero ask IsNull.
    auto campo = [&n](const char* nome) { return n.FieldByName(QString::fromLatin1(nome)); };
    auto texto = [&](const char* nome) { return campo(nome)->AsString(); };
    auto numero = [&](const char* nome) { return campo(nome)->AsFloat(); };
    const bool nova = n.State() == dsInsert;
    // True only when d is not null, so code guarded by this flag uses d without another test.
    const bool detalheVisivel = d && d->Showing();
    // The closed state is taken from the caption of the button, which then offers to reopen the
    // note. The comparison is exact, including the ampersand, so a change to that caption must be
    // repeated here or steps 7 and 26 will treat closed notes as open ones.
    const bool fechada = d && d->b_conferir_nota->Caption() == QLatin1String("&Reabrir Nota");

    // 1
    if (!campo("IMPORTACAO_VERANTIS_API")->IsNull())
        Para(QStringLiteral("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção "
                            "utilizar o cadastro de Manutenção Nota Entrada! "));
    // 2
    const QString erroSefaz = d ? d->ErroChaveAcessoSefaz.trimmed() : QString();
    // Without a detail screen the status is empty and matches neither word, so the message below
    // can use d freely. A note with no access key passes whatever the status says.
    if ((erroSefaz == QLatin1String("CANCELADA") || erroSefaz == QStringLiteral("NÃO LOCALIZADA")) &&
        !texto("CHAVE_ACESSO_NFE").trimmed().isEmpty())
        Para(QStringLiteral("Não é permitido gravar essa Nota com a Chave de acesso ") + texto("CHAVE_ACESSO_NFE") +
             QStringLiteral(" pois ela se encontra com a situação ") + d->ErroChaveAcessoSefaz +
             QStringLiteral(", na SEFAZ! Por favor,verifique! "));
    // 3: a series that is no number reaches the error handler.
    if (d && d->vNFE_Produtor_Rural == 1 && !texto("SERIE").isEmpty()) {
        bool ok = false;
        const int serie = texto("SERIE").trimmed().toInt(&ok);
        if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(texto("SERIE")));
        // Both limits are allowed: 920 and 969 pass, 919 and 970 are refused. An empty series does
        // not get here.
        if (serie < 920 || serie > 969)
            Para(QStringLiteral("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
                                "configuração nos Parametros Comerciais, aba Faturamento!"));
    }
    // 4
    if (!NotaGeradaPorXml && d && n.FieldByName(d->DBEdit1->DataField())->AsString().trimmed().isEmpty())
        Para(QStringLiteral("Informe o ") + d->Label1->Caption() + QStringLiteral(" para prosseguir com o cadastro da Nota de Entrada"));
    // 5: every value bound; the species compared in upper case.
    {
        // A supplier code of zero counts as no supplier, and the client code is compared instead.
        // COM_FORNECEDOR tells the statement which kind of note to look at, so that supplier 15 is
        // not mistaken for client 15.
        const bool comFornecedor = !campo("CODIGO_FORNECEDOR")->IsNull() && numero("CODIGO_FORNECEDOR") != 0;
        const double duplicadas =
            Consulta(sql::kDuplicadas)
                .Com("CODIGO_EMPRESA", campo("CODIGO_EMPRESA")->Value())
                .Com("COM_FORNECEDOR", comFornecedor ? 1 : 0)
                .Com("PARTE", comFornecedor ? campo("CODIGO_FORNECEDOR")->Value() : campo("CODIGO_CLIENTE")->Value())
                .Com("NOTA_ENTRADA", numero("NOTA_ENTRADA"))
                .Com("SERIE", campo("SERIE")->Value())
                .Com("ESPECIE", campo("ESPECIE")->Value())
                .Com("ORIGEM", campo("ORIGEM")->Value())
                .Com("SEQUENCIAL_NOTA_ENTRADA", campo("SEQUENCIAL_NOTA_ENTRADA")->Value())
                .Com("ID_PROPRIEDADE_RURAL", campo("ID_PROPRIEDADE_RURAL")->Value())
                .Conta();
        // This is a question and not a refusal: Yes lets the chain go on, while any other answer,
        // closing the dialog included, stops the save without a second message.
        if (duplicadas > 0 &&
            MessageDlg(QStringLiteral("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres "
                                      "em maiúsculo ou minúsculo no campo \"Espécie\".\rDeseja realmente gravar essa Nota Fiscal?"),
                       mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
            Abort();
    }
    // 6: supplier, client, carrier and requester, each an active entity.
    struct Parte {
        // The same name serves as the note's field and as the key column searched in tabela, so a
        // new row works only where both are spelled alike and the table has an ID_ENTIDADE column.
        const char* codigo;
        const char* nome;
        const char* tabela;
        const char* mensagem;
    };
    const Parte partes[] = {
        {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "KALDO_MAT.FORNECEDOR",
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "KALDO_FIN.CLIENTE",
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", "KALDO_VEN.TRANSPORTADORA",
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_FUNCIONARIO", "NOME", "KALDO_RH.FUNCIONARIO",
         "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    for (const Parte& p : partes) {
        // A party counts as filled in only when its code is neither null nor zero and its name is
        // present; otherwise there is nothing to check.
        if (campo(p.codigo)->IsNull() || numero(p.codigo) == 0 || texto(p.nome).isEmpty()) continue;
        const Variant entidade = BuscaValorCampo(QString::fromLatin1(p.tabela), QStringLiteral("ID_ENTIDADE"),
                                                 QString::fromLatin1(p.codigo), campo(p.codigo)->Value());
        // A party without an entity is asked about as entity 0. The rows are checked in table
        // order and the first inactive one ends the save, so the user sees one message at a time.
        if (EntidadeAtiva(VarIsNull(entidade) ? 0 : entidade.toDouble()) == 0) Para(QString::fromUtf8(p.mensagem));
    }
    // 7
    if (!fechada && texto("CODIGO_MODELO_DOCUMENTO").isEmpty()) {
        // Written out instead of calling Para because the focus has to move between the message
        // and the abort.
        MessageDlg(QStringLiteral("É necessário informar o Modelo do Documento na Aba Dados! "), mtError, TMsgDlgButtons() << mbOK);
        if (d) {
            // The page is switched before the focus is moved, since Foca skips a control that
            // cannot take it.
            d->PageControl1->SetActivePage(d->TabSheetItens);
            if (detalheVisivel) Foca(d->DBEdtModeloDocumento);
        }
        Abort();
    }
    // 8
    Consulta categoria(sql::kCategoria);
    // The category row stays open for the rest of the method, because steps as late as 21 still
    // read its marks. The Consulta must therefore remain at this level and not move into a block.
    TQuery& cat = categoria.Com("SEQUENCIAL_CATEGORIA_ENTRADA", campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()).Abre();
    // A null mark reads as 0, so comparing with 1 treats an unset mark as off.
    auto marca = [&cat](const char* nome) { return cat.FieldByName(QString::fromLatin1(nome))->AsInteger(); };
    if (!cat.IsEmpty()) {
        // Return categories skip the supplier check, as the party of a return is the client.
        if (marca("DEVOLUCAO") != 1) {
            Consulta consulta_f(sql::kFornecedor);
            TQuery& f = consulta_f.Com("codigo_fornecedor", campo("CODIGO_FORNECEDOR")->Value()).Abre();
            if (f.IsEmpty()) {
                MessageDlg(QStringLiteral("Fornecedor inexistente ou inativo!"), mtError, TMsgDlgButtons() << mbOK);
                if (detalheVisivel) Foca(d->DBEdit1);
                Abort();
            }
            const QString difal = f.FieldByName(QStringLiteral("forma_calculo_difal"))->AsString();
            // The supplier's calculation form replaces the one on the note. When the supplier has
            // none, the note keeps its own.
            if (!difal.isEmpty()) campo("FORMA_CALCULO_DIFAL")->SetAsString(difal);
        }
        // A null ATIVA passes here, because only an explicit 0 is refused. Step 25 is stricter,
        // since its statement asks for ATIVA = 1.
        if (nova && !cat.FieldByName(QStringLiteral("ATIVA"))->IsNull() && marca("ATIVA") == 0)
            Para(QStringLiteral("Categoria informada não está ativa!"));
    }
    // 9
    QString documentoEmitente;
    if (!campo("ID_PROPRIEDADE_RURAL")->IsNull()) {
        Consulta consulta_p(sql::kDocumentoPropriedade);
        TQuery& p = consulta_p.Com("ID_PROPRIEDADE_RURAL", campo("ID_PROPRIEDADE_RURAL")->Value()).Abre();
        // Takes the first document that is not empty: the property's own, then the cattle
        // farmer's, then the entity's. If the property has none and the farmer has one, the loop
        // stops at the second and the entity is not read.
        for (const char* c : {"CNPJ_PROPRIEDADE", "DOCUMENTO_PECUARISTA", "DOCUMENTO_ENTIDADE"}) {
            documentoEmitente = p.FieldByName(QString::fromLatin1(c))->AsString();
            if (!documentoEmitente.isEmpty()) break;
        }
    } else {
        documentoEmitente = !campo("CODIGO_FORNECEDOR")->IsNull() ? texto("CGC_FORNECEDOR") : texto("CGC_CLIENTE");
    }
    QString documentoEmpresa;
    // With no company selected the document stays empty and is handed to the key validation like
    // that.
    if (EmpresaSelecionada() != 0) documentoEmpresa = SoNumeros(Q_Empresa->FieldByName(QStringLiteral("CNPJ"))->AsString());
    // 10
    if (ChaveAcessoEletronicaHabilitada()) {
        // In this branch d is known to exist, because ChaveAcessoEletronicaHabilitada returns
        // false without it.
        if (texto("CHAVE_ACESSO_NFE").trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"), mtWarning,
                       TMsgDlgButtons() << mbOK);
            Foca(d->DBEdit_ChaveAcessoNFe);
            Abort();
        }
        bool serieNumerica = false;
        // The number is kept because the validation of the key further down takes the series as an
        // integer.
        const int serie = texto("SERIE").trimmed().toInt(&serieNumerica);
        if (!serieNumerica) {
            MessageDlg(QStringLiteral("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"), mtWarning,
                       TMsgDlgButtons() << mbOK);
            Foca(d->DBEdit3);
            Abort();
        }
        const QString uf = texto("UF_CLIENTE_FORNECEDOR");
        Consulta consulta_e(sql::kEstado);
        TQuery& e = consulta_e.Com("UF", uf).Abre();
        if (e.IsEmpty())
            Para(QStringLiteral("Estado (") + uf +
                     QStringLiteral(") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor Verifique o Cadastro!"),
                 mtWarning);
        // A null code reads as 0 and is refused as well, since the access key is validated against
        // this code.
        const int orgao = e.FieldByName(QStringLiteral("CODIGO_ORGAO_SEFAZ"))->AsInteger();
        if (orgao == 0)
            Para(QStringLiteral("É Necessário informar o Código do Orgão Sefaz para o Estado ") + uf +
                     QStringLiteral(", Esse Código deve ser informado no Cadastro de estado!"),
                 mtWarning);
        QString mensagem;
        // The result comes back through mensagem, where empty text means no objection. The key is
        // compared with values of the record itself, so the issuer and company documents of step 9
        // must be ready before this call.
        ValidaChaveAcesso(texto("CHAVE_ACESSO_NFE"), orgao, documentoEmitente, mensagem, documentoEmpresa,
                          static_cast<int>(numero("NOTA_ENTRADA")), serie, texto("CODIGO_MODELO_DOCUMENTO").toInt(),
                          campo("DATA_EMISSAO")->AsDateTime());
        if (!mensagem.isEmpty()) {
            MessageDlg(mensagem, mtWarning, TMsgDlgButtons() << mbOK);
            // The message is shown in either case, but the save stops only while the detail screen
            // is showing. Otherwise it acts as a warning and the chain goes on with step 11.
            if (detalheVisivel) {
                Foca(d->DBEdit_ChaveAcessoNFe);
                Abort();
            }
        }
    } else {
        // Also reached when there is no detail screen or its key field is disabled, not only for
        // models that are not electronic.
        campo("CHAVE_ACESSO_NFE")->Clear();
    }
    // 11
    if (numero("NOTA_COMPLEMENTO") == numero("NOTA_ENTRADA") && texto("SERIE") == texto("SERIE_COMPLEMENTO"))
        ParaAdvertencia(QStringLiteral("O N° da NF(") + texto("NOTA_ENTRADA") + u'/' + texto("SERIE") + u')' +
                        QStringLiteral(" não pode ser igual ao N° da NF Complementar(") + texto("NOTA_COMPLEMENTO") + u'/' +
                        texto("SERIE_COMPLEMENTO") + u')');
    // 12
    if (d && d->validar_emissao_compra() &&
        Consulta(sql::kOrdemEmissaoPosterior)
                .Com("SEQUENCIAL_NOTA_ENTRADA", campo("SEQUENCIAL_NOTA_ENTRADA")->Value())
                .Com("DATA_EMISSAO", campo("DATA_EMISSAO")->Value())
                .Conta() > 0)
        Para(QStringLiteral("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !"));
    // 13
    if (nova && !cat.IsEmpty() && marca("DEVOLUCAO") == 1)
        campo("ORIGEM")->SetAsString(marca("IMPRIME_NOTA_DEVOLUCAO") == 1 ? QStringLiteral("D") : QStringLiteral("M"));
    // 14
    if (vFluxoEntrada == QLatin1String("EN") && marca("DEVOLUCAO") != 1) {
        // Describes the note being saved in the form BuscaNFOrigem expects. Returns do not enter
        // this block, so the party is the supplier.
        TRetornoNFOrigem r;
        r.codigo_empresa = numero("CODIGO_EMPRESA");
        r.sequencial_nota_entrada = numero("SEQUENCIAL_NOTA_ENTRADA");
        r.Nota_Entrada = numero("NOTA_ENTRADA");
        r.Serie = texto("SERIE");
        r.Nota_Complemento = numero("NOTA_COMPLEMENTO");
        r.Serie_Complemento = texto("SERIE_COMPLEMENTO");
        r.devolucao = marca("DEVOLUCAO");
        r.cod_cli_for = numero("CODIGO_FORNECEDOR");
        // For a complement the reception is sought under the first note of the chain. If note 30
        // complements note 20, goods received under 20 are the ones that count; a note of any
        // other category is looked up by its own number.
        if (marca("NOTA_COMPLEMENTO") == 1) r = BuscaNFOrigem(r);
        const bool recepcao = Consulta(sql::kRecepcao)
                                  .Com("NOTA_ENTRADA", r.Nota_Entrada)
                                  .Com("SERIE", r.Serie)
                                  .Com("CODIGO_FORNECEDOR", r.cod_cli_for)
                                  .Conta() > 0;
        const bool atualiza = cat.FieldByName(QStringLiteral("ATUALIZA_ESTOQUE_ENTRADA"))->AsString() == QLatin1String("S");
        if (atualiza && recepcao && marca("SOLICITA_NUMERO_RECEPCAO") == 1 && campo("ID_RECEPCAO_PRODUTO")->IsNull())
            Para(QStringLiteral("Não existe recepção para esta nota. É necessário recepcionar a mercadoria."));
        // A category that leaves stock alone must not be used for goods that were received. Any
        // value other than S counts as not updating, so one matching reception refuses the save
        // and a count of zero lets it pass.
        if (!atualiza && recepcao)
            Para(QStringLiteral("A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para esta "
                                "nota.\rNão é possível gravar a nota."));
    }
    // 15
    if (marca("SOLICITA_NUMERO_RECEPCAO") == 1 && campo("ID_RECEPCAO_PRODUTO")->IsNull())
        Para(QStringLiteral("A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.\rInforme "
                            "uma Recepção!"));
    // 16
    if (d && d->plano_contas_unificado == 1) {
        // Stays ahead of the reads of Q_ContaContabil below, which rely on the account that
        // belongs to this commitment code.
        d->verifica_conta_contabil(campo("CODIGO_EMPENHO")->Value());
        TQuery* conta = d->Q_ContaContabil;
        // An empty cost object is refused too: it is bound as NULL, the equality in the statement
        // matches no row and the count is 0.
        if (conta->FieldByName(QStringLiteral("possui_objeto_custo"))->AsInteger() >= 1 &&
            Consulta(sql::kObjetoDaConta)
                    .Com("CODIGO_OBJETO_CUSTO", campo("CODIGO_OBJETO_CUSTO")->Value())
                    .Com("CODIGO_CONTA_CONTABIL", conta->FieldByName(QStringLiteral("codigo_conta_contabil"))->Value())
                    .Conta() == 0)
            Para(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
        // Runs after the check above, so an object is first validated and then removed if the
        // account has no cost centre.
        if (conta->FieldByName(QStringLiteral("possui_centro_custo"))->AsInteger() == 0 && !campo("CODIGO_OBJETO_CUSTO")->IsNull())
            campo("CODIGO_OBJETO_CUSTO")->Clear();
        // A note without a commitment skips this check. The statement also accepts an account of
        // the company that this one is a branch of, but not an account that still has child
        // accounts.
        if (!campo("CODIGO_EMPENHO")->IsNull() &&
            Consulta(sql::kContaValida)
                    .Com("CODIGO_EMPENHO", campo("CODIGO_EMPENHO")->Value())
                    .Com("CODIGO_EMPRESA", campo("CODIGO_EMPRESA")->Value())
                    .Conta() == 0)
            Para(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
                                "necessário configurá-la no cadastro de Plano de Contas! "));
    }
    // 17: only the save that closes the note needs the original.
    if (marca("NOTA_COMPLEMENTO") == 1 && marca("DEVOLUCAO") == 1) {
        const QString antiga = nova ? QString() : VarToStr(campo("SITUACAO")->OldValue());
        // True only on the change to F. A new note saved directly as F has no old value and counts
        // as closing, while saving a note that was already F does not ask for the original again.
        const bool fecha = texto("SITUACAO") == QLatin1String("F") && antiga != QLatin1String("F");
        if (fecha && Consulta(sql::kNotaOrigemDevolucao)
                             .Com("NOTA_COMPLEMENTO", campo("NOTA_COMPLEMENTO")->Value())
                             .Com("SERIE_COMPLEMENTO", campo("SERIE_COMPLEMENTO")->Value())
                             .Com("CODIGO_CLIENTE", campo("CODIGO_CLIENTE")->Value())
                             .Conta() == 0)
            ParaAdvertencia(QStringLiteral("A categoria Informada (") + texto("NOME_CATEGORIA") +
                            QStringLiteral(") é do tipo \"Nota de Complemento\" e necessita da NF de Origem. \rA NF informada (") +
                            texto("NOTA_COMPLEMENTO") + u'-' + texto("SERIE_COMPLEMENTO") + QStringLiteral(") não existe."));
    }
    // 18: held until the save's transaction ends; the number of step 20 is read under it.
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && texto("ORIGEM") == QLatin1String("D") && nova)
        DatabaseByName(QStringLiteral("Data_Base"))->LockTable(QString::fromUtf8(sql::kTravaNotas));
    // 19
    if (d && d->retornaSituacaoNfe(numero("SEQUENCIAL_NOTA_ENTRADA")) == QLatin1String("C") &&
        texto("SITUACAO") != QLatin1String("C"))
        campo("SITUACAO")->SetAsString(QStringLiteral("C"));
    // 20
    if (nova && d && campo("IMPRIME_NOTA")->AsInteger() == 1) {
        // The return mark is tested first, so a return takes DS even when the rural producer
        // setting is on.
        const QString tipo = marca("DEVOLUCAO") == 1 ? QStringLiteral("DS")
                             : d->vNFE_Produtor_Rural == 1 ? QStringLiteral("NEP")
                                                           : QStringLiteral("NE");
        // Closed before the parameters are set because opening an already open dataset does
        // nothing, and the number of an earlier call would be read again.
        d->Q_NumeroNFe->Close();
        d->Q_NumeroNFe->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(numero("CODIGO_EMPRESA"));
        d->Q_NumeroNFe->ParamByName(QStringLiteral("TIPO_NOTA")).SetAsString(tipo);
        d->Q_NumeroNFe->Open();
        // Replaces whatever number the record held. This applies only to new notes that are
        // printed; other notes keep theirs.
        campo("NOTA_ENTRADA")->SetValue(d->Q_NumeroNFe->FieldByName(QStringLiteral("NUMERO_NOTA"))->Value());
    }
    // 21: a closed link dataset holds no row.
    if (d && marca("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1 && d->qryOrdCompAnimais->IsEmpty() && d->valida_ordem_compra_animais)
        Para(QStringLiteral("A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!"));
    // 22
    if (numero("VALOR_TOTAL") < 0)
        Para(QStringLiteral("O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos "
                            "Produtos ou dos Serviços ou se o valor do desconto não está deixando o total da nota com valor "
                            "Negativo!"),
             mtWarning);
    // 23
    if (!Q_ConfigKaldo->Active()) Q_ConfigKaldo->Open();
    if (Q_ConfigKaldo->FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA"))->AsInteger() == 5860 && !texto("NUMERO_TIMBRADO").isEmpty()) {
        Consulta consulta_t(sql::kTimbrado);
        TQuery& t = consulta_t
                        .Com("NUMERO_TIMBRADO", texto("NUMERO_TIMBRADO"))
                        .Com("CODIGO_FORNECEDOR", campo("CODIGO_FORNECEDOR")->Value())
                        .Com("CODIGO_CLIENTE", campo("CODIGO_CLIENTE")->Value())
                        .Abre();
        if (t.IsEmpty()) Para(QStringLiteral("Número Timbrado inválido ou não cadastrado! Por favor, verifique!"));
        // The statement sorts by validity, so the first row is the stamp that expires soonest: of
        // two rows valid until March and until June, March is stored. Key and validity come from
        // the same row and must stay together.
        campo("ID_CONTROLE_TIMBRADO")->SetValue(t.FieldByName(QStringLiteral("ID_CONTROLE_TIMBRADO"))->Value());
        campo("DATA_VALIDADE")->SetValue(t.FieldByName(QStringLiteral("DATA_VALIDADE"))->Value());
    }
    // 24
    if (d && d->contrato_despesa == 1 && !campo("ID_CONTRATO")->IsNull() &&
        campo("VENCIMENTO_PARCELA")->AsDateTime() < campo("DATA_ENTRADA")->AsDateTime())
        Para(QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título "
                            "do contrato!"));
    // 25
    Consulta consulta_permitida(sql::kCategoriaPermitida);
    TQuery& permitida =
        consulta_permitida.Com("SEQUENCIAL_CATEGORIA_ENTRADA", campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()).Abre();
    // One empty result covers two cases, an inactive category and one restricted to users among
    // whom the session user is not listed. Categories without user control pass for everyone.
    if (permitida.IsEmpty()) Para(QStringLiteral("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!"));
    const int recepcaoFisica = permitida.FieldByName(QStringLiteral("POSSUI_RECEPCAO_FISICA"))->AsInteger();
    // 26
    if (!fechada) {
        if (recepcaoFisica == 1) {
            Consulta consulta_r(sql::kRecepcaoFisica);
            TQuery& r = consulta_r
                            .Com("NOTA_ENTRADA", campo("NOTA_ENTRADA")->Value())
                            .Com("SERIE", campo("SERIE")->Value())
                            .Com("CODIGO_EMPRESA", campo("CODIGO_EMPRESA")->Value())
                            .Com("CODIGO_FORNECEDOR", campo("CODIGO_FORNECEDOR")->Value())
                            .Abre();
            // Without a physical reception there is no date to compare and the save goes on. With
            // several, the one with the lowest key is used.
            if (!r.IsEmpty()) {
                const TDateTime recebida = r.FieldByName(QStringLiteral("DATA_RECEPCAO"))->AsDateTime();
                const QString id = r.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO"))->AsString();
                // Only the days are compared, so a reception at 17:30 and an entry at 08:00 on the
                // same day agree and nothing is asked.
                if (DateOf(recebida) != DateOf(campo("DATA_ENTRADA")->AsDateTime())) {
                    // Tested before the question because taking over the reception date would not
                    // help here: the entry would still lie before the issue of the note.
                    if (campo("DATA_EMISSAO")->AsDateTime() > recebida)
                        Para(QStringLiteral("Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota "
                                            "está maior que a Data da Recepção Física das mercadorias! Recepção Física no. ") +
                                 id + QStringLiteral(" feita na data: ") + Data(recebida) + QStringLiteral("! Verifique!"),
                             mtWarning);
                    if (MessageDlg(QStringLiteral("Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das "
                                                  "mercadorias! Recepção Física no. ") +
                                       id + QStringLiteral(" feita na data: ") + Data(recebida) +
                                       QStringLiteral("! Deseja atualizar a Data Entrada da Nota? (S/N)"),
                                   mtInformation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
                        Abort();
                    // Changes the record that is about to be written, so the corrected date goes
                    // out with this same save.
                    campo("DATA_ENTRADA")->SetAsDateTime(recebida);
                }
            }
        }
        const QString modelo = texto("CODIGO_MODELO_DOCUMENTO");
        // OldValue is the situation before this edit. It keeps the freight check below away from a
        // note that was already F, even if the situation has been changed on screen.
        const QString antiga = nova ? QString() : VarToStr(campo("SITUACAO")->OldValue());
        if ((modelo == QLatin1String("57") || modelo == QLatin1String("63") || modelo == QLatin1String("67")) &&
            (nova || antiga != QLatin1String("F"))) {
            if (campo("ORIGEM_FRETE")->IsNull())
                Para(QStringLiteral("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município "
                                    "Origem. Por favor, verifique!"));
            if (campo("DESTINO_FRETE")->IsNull())
                Para(QStringLiteral("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município "
                                    "Destino. Por favor, verifique!"));
        }
    }
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterPost(TDataSet*) {
    TQuery& n = *Q_Nota_Entrada;
    if (TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo) {
        // Once stored, the category and, below, the company can no longer be edited on the detail
        // screen. A field that is still null stays open, so it can be filled in before a later
        // save.
        if (!n.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->IsNull()) {
            d->DBEdit28->SetEnabled(false);
            d->DBEdit28->SetColor(clMenu);
            d->b_categoria->SetEnabled(false);
        }
        if (!n.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->IsNull()) {
            d->DBEdit5->SetEnabled(false);
            d->DBEdit5->SetColor(clMenu);
            d->b_empresa->SetEnabled(false);
        }
    }
    // Inside the save's transaction: the editor applies and commits after this.
    if (n.FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->AsString() == QLatin1String("FECHADA") &&
        n.FieldByName(QStringLiteral("IMPRIME_NOTA"))->AsInteger() == 0 &&
        !n.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->IsNull()) {
        // Uses a plain TQuery because Consulta can only open statements that return rows. It names
        // the same database as the save, which keeps the update within that transaction.
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(sql::kBoletimIntegrado));
        q.ParamByName(QStringLiteral("id_boletim_ocorrencia_dev"))
            .SetAsFloat(n.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->AsFloat());
        // Saving the closed note again is harmless here, since the update writes the same fixed
        // situation each time.
        q.ExecSQL();
    }
}

// Refuses the delete as soon as one delivered purchase order still points to the note's key. With
// a count of zero the method simply returns and the delete goes ahead.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeDelete(TDataSet*) {
    if (Consulta(sql::kOrdemCompraEntregue)
            .Com("SEQUENCIAL_NOTA_ENTRADA", Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value())
            .Conta() > 0)
        Para(QStringLiteral("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE "
                            "EXCLUIR A NOTA"));
}

} // namespace kaldo

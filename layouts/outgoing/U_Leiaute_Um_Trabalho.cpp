/*
 * Prints one invoice page from the form's open queries and keeps the invoice's number and database
 * work together until the result is stored. Constructing TNotaDoTrabalho settles the number: the
 * stored one for a reprint, a reserved one, or the form's running one. ImprimePaginaUmTrabalho
 * then places the current row of Q_Imprime_Nota at the positions in TPaginaUmTrabalho, taking the
 * number as ready text. Grava or GravaC must follow while that row is still current; if neither
 * completes, the destructor undoes the reservation and the transaction. The form's queries and
 * numero_nota_inicial are shared state, so invoices have to be handled one after another.
 */
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"

#include "core/ReservaNumeroNota.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/sys/Settings.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/sys/WrapText.h"

#include <optional>

namespace kaldo::leiaute {

using namespace vcl;

// What one invoice holds open until Grava or the destructor. `transacao` is true only when this
// object started the transaction itself; one that was already running is neither committed nor
// rolled back here.
struct TNotaDoTrabalho::Trabalho {
    std::optional<TReservaNumeroNota> reserva;
    TDatabase* db = nullptr;
    bool transacao = false;

    // Can be called repeatedly for the transaction: the flag is cleared, and InTransaction guards
    // against one that has already ended. With no reservation and no own transaction it does
    // nothing.
    void Desfaz() {
        if (reserva) reserva->Desfaz();
        if (transacao && db->InTransaction()) db->Rollback();
        transacao = false;
    }
};

namespace {

// The cast to an integer keeps large numbers out of exponent notation and drops any fraction.
QString TextoSimples(double numero) { return QString::number(static_cast<long long>(numero)); }

} // namespace

// Cuts by fixed positions, so the input must be bare digits: 12345678000195 with "J" gives
// 12.345.678/0001-95, and 12345678909 with any other type gives 123.456.789-09. A shorter or empty
// value still gets all its separators.
QString DocumentoCliente(const QString& cgc, const QString& tipoPessoa) {
    if (tipoPessoa == QLatin1String("J"))
        return cgc.mid(0, 2) + u'.' + cgc.mid(2, 3) + u'.' + cgc.mid(5, 3) + u'/' + cgc.mid(8, 4) + u'-' + cgc.mid(12, 2);
    return cgc.mid(0, 3) + u'.' + cgc.mid(3, 3) + u'.' + cgc.mid(6, 3) + u'-' + cgc.mid(9, 2);
}

// The database function does the formatting, from the state and person type as well as the number,
// so each call costs one query.
QString InscricaoFormatada(TDataSet* nota) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT /*PRG#4492*/ KALDO.formata_rg_inscricao(CAST(:inscricao AS text),"
                                   " CAST(:tipo_pessoa AS text), CAST(:uf AS text)) INSCRICAO_ESTADUAL_CLIENTE"));
    q.ParamByName(QStringLiteral("inscricao")).SetAsString(Txt(nota, "INSCRICAO_ESTADUAL_CLIENTE"));
    q.ParamByName(QStringLiteral("tipo_pessoa")).SetAsString(Txt(nota, "TIPO_PESSOA"));
    q.ParamByName(QStringLiteral("uf")).SetAsString(Txt(nota, "UF_CLIENTE"));
    q.Open();
    return Txt(&q, "INSCRICAO_ESTADUAL_CLIENTE");
}

// Takes the server's clock, not the workstation's; 14:05:33 becomes 14:05.
QString HoraServidor() { return FormatDateTime(QStringLiteral("hh:nn:ss"), DataHoraServidor()).left(5); }

// The break given to WrapText and the one split on must stay the same string, or the pieces come
// back as one line.
QStringList QuebraObservacao(const QString& texto, int largura) {
    const QString quebrado = WrapText(JuntaLinhas(texto), QStringLiteral("\r\n"), QStringLiteral(" \t"), largura);
    return quebrado.split(QStringLiteral("\r\n"));
}

// Leaves Q_Item_Nota on the first item of the current invoice. For METODO_E the statement is
// swapped for that of Q_Item_Nota_MetodoC; this has to happen while the query is closed and before
// the parameter is set, because the parameter belongs to the new text.
void AbreItens(TF_Nota_Faturada& f, const QString& calculo) {
    TQuery* item = f.Q_Item_Nota;
    item->Close();
    if (calculo == QLatin1String("METODO_E")) {
        item->SQL().Clear();
        item->SQL().SetText(f.Q_Item_Nota_MetodoC->SQL().Text());
    }
    item->ParamByName(QStringLiteral("sequencial_nota_saida"))
        .SetAsFloat(Num(f.Q_Imprime_Nota, "SEQUENCIAL_NOTA_SAIDA"));
    item->Open();
    item->First();
}

int LinhaObservacaoCorpo(int linhas, int base) {
    // Ten rows take the first line too, right below where the items end.
    if (linhas <= 10) return base;
    return linhas <= 12 ? base + 1 : base + 2;
}

QString Declaracao(double empresa, double categoria, int n) {
    QString chave;
    if (empresa == 1 && categoria < 210) chave = QStringLiteral("DeclaracaoAbateEmpresa1Linha%1");
    else if (empresa == 2) chave = QStringLiteral("DeclaracaoAbateEmpresa2Linha%1");
    else return {};
    return ReadSetting(kChaveLeiautes, chave.arg(n));
}

// Exactly six digits for any non-negative number: 42 gives 000042, and 1234567 loses its leading
// digit and gives 234567.
QString NumeroSeisDigitos(double numero) {
    const QString texto = TextoSimples(numero);
    return texto.size() > 6 ? texto.right(6) : FormatFloat(QStringLiteral("000000"), numero);
}

// Mode 0 of controla_formulario reserves a number; other modes take the form's. An invoice already
// in SITUACAO "I" keeps its own number in mode 0, and in the other modes only with
// `reimpressaoEmTodoModo`.
TNotaDoTrabalho::TNotaDoTrabalho(TF_Nota_Faturada& form, bool saltaZeros, bool reimpressaoEmTodoModo)
    : f_(form), t_(std::make_unique<Trabalho>()) {
    TQuery* q = f_.Q_Imprime_Nota;
    TDatabase& db = *q->Database();
    t_->db = &db;
    if ((f_.controla_formulario == 0 || reimpressaoEmTodoModo) &&
        q->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("I")) {
        // A printed note keeps its fiscal number; a second one would lose the
        // first. The form's next number stays.
        reimpressao_ = true;
        numero_ = q->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsFloat();
        if (f_.controla_formulario == 0) f_.numero_nota_inicial = numero_;
    } else if (f_.controla_formulario == 0) {
        // The reservation stays pending in t_ during printing, so an invoice that fails on the way
        // can give its number back.
        t_->reserva.emplace(db, q->FieldByName(QStringLiteral("Codigo_Empresa"))->AsInteger());
        numero_ = static_cast<double>(t_->reserva->Reserva(saltaZeros));
        f_.numero_nota_inicial = numero_;
    } else {
        numero_ = f_.numero_nota_inicial;
        // A transaction that is already running belongs to whoever opened it, so the flag stays
        // false and its end is left to them.
        if (!db.InTransaction()) {
            db.StartTransaction();
            t_->transacao = true;
        }
    }
}

// After a completed Grava there is nothing left to undo. Exceptions must not leave here: a
// destructor that throws ends the program.
TNotaDoTrabalho::~TNotaDoTrabalho() {
    try {
        t_->Desfaz();
    } catch (...) {
        // The connection is gone: the server ends the transaction.
    }
}

void TNotaDoTrabalho::Grava() { Grava(f_.Q_Atualiza_Nota, false); }

// Same write as Grava, but its statement also takes the series and species of the invoice's
// category.
void TNotaDoTrabalho::GravaC() { Grava(f_.Q_Atualiza_NotaC, true); }

// The order matters: the update runs first, then the reservation is confirmed, then the own
// transaction is committed. If the update throws, nothing has been confirmed and the destructor
// undoes it all.
void TNotaDoTrabalho::Grava(TQuery* a, bool serieEspecie) {
    // A reprint writes nothing, since its number and state are already stored.
    if (reimpressao_) {
        t_->Desfaz();
        return;
    }
    TQuery* q = f_.Q_Imprime_Nota;
    a->Close();
    if (serieEspecie) {
        a->ParamByName(QStringLiteral("serie")).SetAsString(q->FieldByName(QStringLiteral("serie_categoria"))->AsString());
        a->ParamByName(QStringLiteral("especie"))
            .SetAsString(q->FieldByName(QStringLiteral("especie_categoria"))->AsString());
    }
    a->ParamByName(QStringLiteral("nota")).SetAsFloat(numero_);
    a->ParamByName(QStringLiteral("empresa")).SetAsFloat(q->FieldByName(QStringLiteral("codigo_empresa"))->AsFloat());
    a->ParamByName(QStringLiteral("sequencial_pedido"))
        .SetAsFloat(q->FieldByName(QStringLiteral("sequencial_pedido"))->AsFloat());
    a->ParamByName(QStringLiteral("sequencial_nota_saida"))
        .SetAsFloat(q->FieldByName(QStringLiteral("sequencial_nota_saida"))->AsFloat());
    a->Open();
    a->Close();
    if (t_->reserva) t_->reserva->Confirma();
    if (t_->transacao && t_->db->InTransaction()) t_->db->Commit();
    t_->transacao = false;
    // With the flag and the reservation cleared, the destructor finds nothing to undo.
    t_->reserva.reset();
    // Advances only after a successful write: an invoice printed as 501 leaves 502 for the next,
    // while a failed one leaves 501 to be used again. A reprint returns earlier and does not
    // advance it.
    if (f_.controla_formulario > 0) f_.numero_nota_inicial += 1;
}

namespace {

// Whether the note's order is billed by a collection species ('CO').
bool Cobranca(TDataSet* nota) {
    // The inner join means an order without a collection species finds no row and counts as not
    // being one.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT /*PRG#4492*/ 1\n"
                                   "  FROM KALDO_VEN.PEDIDO P, KALDO_FIN.ESPECIE_COBRANCA E\n"
                                   " WHERE E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
                                   "   AND E.TIPO = 'CO'\n"
                                   "   AND P.SEQUENCIAL_PEDIDO = :sequencial_pedido"));
    q.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(Num(nota, "sequencial_pedido"));
    q.Open();
    return !q.IsEmpty();
}

} // namespace

// Needs Q_Imprime_Nota on the invoice's row and Q_Parametros open. The item loop must run before
// the lower blocks, which use its row count, last freight type and last quantity.
void ImprimePaginaUmTrabalho(TF_Nota_Faturada& f, TRDprint& rd, const QString& calculo, const QString& numero,
                             const TPaginaUmTrabalho& p) {
    TQuery* nota = f.Q_Imprime_Nota;
    const unsigned e = p.estilo;
    // Heading and customer.
    Imp(rd, p.marca, QStringLiteral("XX"), e);
    Imp(rd, p.numero, numero, e);
    Imp(rd, p.natureza,
        p.naturezaComCodigo
            ? Txt(nota, "CODIGO_NATUREZA_OPERACAO") + u'-' + Txt(nota, "DESCRICAO_NATUREZA_OPERACAO").left(25)
            : Txt(nota, "DESCRICAO_NATUREZA_OPERACAO").left(28),
        e);
    Imp(rd, p.cfop, Txt(nota, "CODIGO_NATUREZA_OPERACAO"), e);
    Imp(rd, p.cliente, Txt(nota, "NOME_ENTIDADE_CLIENTE"), e);
    Imp(rd, p.documento, DocumentoCliente(Txt(nota, "CGC_CLIENTE"), Txt(nota, "tipo_pessoa")), e);
    Imp(rd, p.emissao, Data(nota, "DATA_EMISSAO"), e);
    Imp(rd, p.endereco, Txt(nota, "ENDERECO_CLIENTE"), e);
    Imp(rd, p.bairro, Txt(nota, "BAIRRO_CLIENTE"), e);
    Imp(rd, p.cep, Txt(nota, "CEP_CLIENTE"), e);
    Imp(rd, p.saida, Data(nota, "DATA_SAIDA"), e);
    Imp(rd, p.cidade, Txt(nota, "CIDADE_CLIENTE"), e);
    Imp(rd, p.fone, Txt(nota, "FONE_CLIENTE"), e);
    Imp(rd, p.uf, Txt(nota, "UF_CLIENTE"), e);
    Imp(rd, p.inscricao, InscricaoFormatada(nota), e);
    Imp(rd, p.hora, HoraServidor());
    // The seal line reads the parameters the screen (or the previous note) left open.
    if (Num(f.Q_Parametros, "utiliza_selo_fiscal") == 1)
        Imp(rd, p.selo, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + Txt(nota, "SELO_FISCAL"), e);

    // Items, all of them, one a line.
    AbreItens(f, calculo);
    TQuery* item = f.Q_Item_Nota;
    const unsigned ei = p.estiloItens;
    const QString mascaraCodigo = QString::fromLatin1(p.mascaraCodigo);
    // `linha` is the print position and `linhas` the row count; the count later decides where the
    // body remarks start.
    int linha = p.linhaItens, linhas = 0;
    QString tipoFrete;
    double ultimaQuantidade = 0;
    for (; !item->Eof(); item->Next(), ++linha, ++linhas) {
        Imp(rd, {linha, 1}, f.RetRec(FormatFloat(mascaraCodigo, Num(item, "CODIGO_PRODUTO")), 5), ei);
        Imp(rd, {linha, 7}, Txt(item, "DESCRICAO").left(40), ei);
        Imp(rd, {linha, p.situacao}, Txt(item, "CODIGO_SITUACAO_TRIBUTARIA"), ei);
        Imp(rd, {linha, p.unidade}, Txt(item, "CODIGO_UNIDADE_MEDIDA").left(p.larguraUnidade), ei);
        Imp(rd, {linha, p.quantidade}, f.RetRec(FormatFloat(QStringLiteral("00#.###"), Num(item, "QUANTIDADE")), 7), ei);
        Imp(rd, {linha, p.peso}, f.RetRec(FormatFloat(QStringLiteral("#####.00"), Num(item, "PESO_LIQUIDO")), 6), ei);
        Imp(rd, {linha, 72}, f.RetRec(FormatFloat(QStringLiteral("###,##0.00"), Num(item, "VALOR_UNITARIO")), 8), ei);
        Imp(rd, {linha, 83}, f.RetRec(Moeda(Num(item, "TOTAL_ITEM")), 10), ei);
        Imp(rd, {linha, 94}, FormatFloat(QStringLiteral("#0"), Num(item, "ALIQUOTA_ICMS")), ei);
        // Overwritten on each row, so the last item's values remain; without items they stay empty
        // and 0.
        tipoFrete = Txt(item, "tipo_frete");
        ultimaQuantidade = Num(item, "QUANTIDADE");
    }

    // Body remarks, wrapped, without limit.
    if (!nota->FieldByName(QStringLiteral("OBSERVACOES_CORPO"))->IsNull()) {
        int l = LinhaObservacaoCorpo(linhas, p.baseObservacaoCorpo);
        for (const QString& parte : QuebraObservacao(Txt(nota, "OBSERVACOES_CORPO"), 61)) rd.Imp(l++, 11, parte);
    }
    if (!nota->FieldByName(QStringLiteral("observacoes"))->IsNull())
        rd.Imp(p.linhaObservacoes, 40, Txt(nota, "observacoes"));

    // The further statements of the note.
    AbreObservacao(f);
    const QString freteTotais = FreteRodape(f, nota, tipoFrete);
    TQuery* peso = f.Q_PesoNota;
    peso->Close();
    peso->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    peso->Open();

    // Amounts.
    ImprimeTotais(rd, nota, freteTotais, p.linhaImpostos, p.linhaTotais, {8, 24, 50, 70, 82}, true, e);
    // Carrier and volumes.
    Imp(rd, p.transportadora, Txt(nota, "razao_social_transportadora"), e);
    Imp(rd, p.tipoFrete, Txt(nota, "tipo_frete"), e);
    Imp(rd, p.placa, Txt(nota, "PLACA_VEICULO"), e);
    const QString cgc = Txt(nota, "cgc_transportadora");
    // Only a 14-character value is grouped; a shorter or empty one prints as stored instead of as
    // stray separators.
    Imp(rd, p.cgcTransportadora,
        p.cgcTransportadoraFormatado && cgc.size() == 14 ? DocumentoCliente(cgc, QStringLiteral("J")) : cgc, e);
    Imp(rd, p.enderecoTransportadora, Txt(nota, "endereco_transportadora"), e);
    const QString cidade = Txt(nota, "cidade_transportadora");
    Imp(rd, p.cidadeTransportadora, p.larguraCidadeTransportadora > 0 ? cidade.left(p.larguraCidadeTransportadora) : cidade, e);
    Imp(rd, p.ufTransportadora, Txt(nota, "uf_transportadora"), e);
    Imp(rd, p.inscricaoTransportadora, Txt(nota, "inscricao_estadual_transp"), e);
    Imp(rd, p.volumes, Txt(nota, "quantidade_volumes"), e);
    // Decided by the last item's quantity, not by a sum or the number of volumes: rows of 1 then 5
    // print DIVERSOS, rows of 5 then 1 print the stored species.
    Imp(rd, p.especie, ultimaQuantidade <= 1 ? Txt(nota, "especie_volumes") : QStringLiteral("DIVERSOS"), e);
    Imp(rd, p.pesoBruto, FormatFloat(QStringLiteral("###.000"), Num(nota, "peso_bruto")), e);
    Imp(rd, p.pesoLiquido, FormatFloat(QStringLiteral("###.000"), Num(peso, "peso_liquido")), e);

    // Additional remarks on four lines; what does not fit is dropped.
    const int ultima = p.linhaObservacao + 3;
    int l = p.linhaObservacao;
    for (TQuery* obs = f.Q_Observacao; !obs->Eof() && l <= ultima; obs->Next())
        for (const QString& parte : QuebraObservacao(Txt(obs, "observacao"), 61)) {
            if (l > ultima) break;
            rd.ImpF(l++, 2, parte, comp17);
        }
    const double empresa = Num(nota, "Codigo_Empresa"), categoria = Num(nota, "Categoria_pedido_nota");
    // The due dates of a collection order, below the plant statement when there is one.
    if (p.vencimentosCobranca && Cobranca(nota)) {
        TQuery* fatura = AbreFatura(f, nota);
        QString venc = QStringLiteral("Venc. ");
        for (; !fatura->Eof(); fatura->Next()) venc += Data(fatura, "data_vencimento") + QStringLiteral("  ");
        const bool declaracao = empresa == 2 || (empresa == 1 && categoria < 210);
        rd.ImpF(declaracao ? 55 : 57, 1, venc, comp17);
    }
    // The plant statement of companies 1 and 2.
    for (int n = 1; n <= 2; ++n) {
        // The two texts have fixed lines; an empty one leaves its line blank and doesn't move the
        // other.
        const QString texto = Declaracao(empresa, categoria, n);
        if (!texto.isEmpty()) Imp(rd, {p.linhaDeclaracao + n, 1}, texto, p.estiloRodape);
    }
    // The stub.
    const unsigned er = p.estiloRodape;
    Imp(rd, {p.linhaCanhoto, 54}, QStringLiteral("RG:"), er);
    Imp(rd, {p.linhaCanhoto, 86}, numero, er);
    // The stub takes NOME_CLIENTE, while the heading prints NOME_ENTIDADE_CLIENTE; they are
    // separate fields of the query.
    Imp(rd, {p.linhaCanhoto + 2, 20}, Txt(nota, "NOME_CLIENTE"), er);
    Imp(rd, {p.linhaCanhoto + 2, 75}, QStringLiteral("R$ ") + Moeda(Num(nota, "valor_total")), er);
}

} // namespace kaldo::leiaute

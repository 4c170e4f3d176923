-- Ours, in place of the installation's rule behind
-- KALDO_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO: the users who may use an
-- occurrence type. A type without rows here is open to every user.
CREATE TABLE kaldo_fin.ocorrencia_pagar_usuario (
  id_ocorrencia_pagar numeric NOT NULL,
  usuario varchar(30) NOT NULL,
  CONSTRAINT ocorrencia_pagar_usuario_pkey PRIMARY KEY (id_ocorrencia_pagar, usuario)
);
